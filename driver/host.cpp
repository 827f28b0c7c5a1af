#include "driver/host.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <map>

#include "driver/dump.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/guarded_application.h"
#include "forms/live_form.h"
#include "forms/surface_widget.h"

namespace toolbox {
namespace {

// Without a screen Qt remarks on what it cannot do (window hints, runtime
// folders); only its errors matter to a scripted run.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

}  // namespace

HeadlessApplication::HeadlessApplication(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  app_ = std::make_unique<detail::GuardedApplication>(argc, argv);
  detail::PrepareApplication();
}

HeadlessApplication::~HeadlessApplication() = default;

FormHost::FormHost(const ToolDefinition& tool, Events events) {
  auto& hooks = detail::Hooks();
  hooks.message = events.message;
  hooks.end = [this, end = events.end] {
    ended_ = true;
    if (end) end();
  };
  live_ = detail::OpenForm(tool);
  QCoreApplication::processEvents();
}

FormHost::~FormHost() {
  live_.reset();
  auto& hooks = detail::Hooks();
  hooks.message = nullptr;
  hooks.end = nullptr;
}

Form& FormHost::TheForm() { return live_->TheForm(); }

void FormHost::Type(const std::string& control, const std::string& text) {
  auto* box = dynamic_cast<TextBox*>(live_->TheForm().Find(control));
  if (box == nullptr) throw HostError("not a text box: " + control);
  box->SetText(text);
  // Typed text leaves the caret after its last character, in view.
  if (auto* line = qobject_cast<QLineEdit*>(box->Widget())) line->end(false);
  QCoreApplication::processEvents();
}

double FormHost::Click(const std::string& control) {
  Form& form = live_->TheForm();
  const auto start = std::chrono::steady_clock::now();
  if (auto* button = dynamic_cast<CommandButton*>(form.Find(control))) {
    // A mouse click moves the focus to the button first, as on screen.
    auto* widget = static_cast<QPushButton*>(button->Widget());
    if (widget->isEnabled()) widget->setFocus(Qt::MouseFocusReason);
    widget->click();
  } else if (MenuItem* item = form.FindMenu(control)) {
    item->Action()->trigger();
  } else {
    throw HostError("not a command button or menu item: " + control);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  QCoreApplication::processEvents();
  return seconds;
}

void FormHost::Scroll(const std::string& control, int value) {
  auto* bar = dynamic_cast<VScrollBar*>(live_->TheForm().Find(control));
  if (bar == nullptr) throw HostError("not a scroll bar: " + control);
  bar->Drag(value);
  QCoreApplication::processEvents();
}

// A key reaches the form as one from the keyboard does: through the window,
// which hands it to the control with the focus, carrying the character the key
// types. That control decides what the key does (a multi-line box that let Tab
// type a tab would keep it); only what it leaves goes on to the window.
void FormHost::Key(const std::string& key) {
  struct Press {
    Qt::Key key;
    const char* text;
  };
  static const std::map<std::string, Press> kKeys = {
      {"Tab", {Qt::Key_Tab, "\t"}},         {"Return", {Qt::Key_Return, "\r"}},
      {"Escape", {Qt::Key_Escape, "\x1b"}}, {"PageDown", {Qt::Key_PageDown, ""}},
      {"PageUp", {Qt::Key_PageUp, ""}},     {"End", {Qt::Key_End, ""}},
      {"Home", {Qt::Key_Home, ""}}};
  const auto found = kKeys.find(key);
  if (found == kKeys.end()) throw HostError("unknown key: " + key);
  QWindow* window = live_->Window()->windowHandle();
  if (window == nullptr) throw HostError("the form has no window");
  const QString text = QString::fromLatin1(found->second.text);
  QKeyEvent press(QEvent::KeyPress, found->second.key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, found->second.key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window, &press);
  QCoreApplication::sendEvent(window, &release);
  QCoreApplication::processEvents();
}

std::string FormHost::Dump() const { return DumpForm(*live_); }
void FormHost::Dump(std::ostream& out) const { DumpForm(*live_, out); }

void FormHost::Shot(const std::string& file) const {
  // What the step posted is done first (a list's rows announced, then its
  // layout and scroll bars), so the picture shows what a screen would.
  for (int pass = 0; pass < 100; ++pass) {
    QCoreApplication::sendPostedEvents();
    if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) break;
  }
  const QPixmap pixels = live_->Client()->grab();
  if (!pixels.save(QString::fromStdString(file), "PNG")) throw HostError("cannot write " + file);
}

}  // namespace toolbox
