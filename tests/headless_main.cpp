// Test main for everything that builds forms: Qt's offscreen platform, so no
// test needs a screen, and a watchdog, so that a modal box no test expected
// fails its test within seconds instead of waiting for the test's timeout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <chrono>

#include "driver/host.h"

namespace {

// A test that expects a box reads and closes it within a few polls; one
// that stays open this long was not expected.
constexpr auto kLongestOpen = std::chrono::seconds(2);

// Every half second: a modal window that has stayed open for kLongestOpen
// fails the running test with what it says and is closed, so the handler
// that opened it returns and the test ends.
class ModalWatchdog {
 public:
  ModalWatchdog() {
    timer_.setInterval(500);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != seen_) {
      seen_ = modal;
      since_ = std::chrono::steady_clock::now();
      return;
    }
    if (modal == nullptr || std::chrono::steady_clock::now() - since_ < kLongestOpen) return;
    std::string what = modal->windowTitle().toStdString();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) what += ": " + box->text().toStdString();
    ADD_FAILURE() << "a modal window that no test expected stayed open (" << what
                  << "); closed by the watchdog";
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->done(QDialog::Rejected);
    } else {
      modal->close();
    }
    seen_ = nullptr;
  }

  QTimer timer_;
  QPointer<QWidget> seen_;
  std::chrono::steady_clock::time_point since_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  toolbox::HeadlessApplication app(argc, argv);
  ModalWatchdog watchdog;
  return RUN_ALL_TESTS();
}
