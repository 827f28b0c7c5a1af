// The font configuration loaded ahead: the thread ends cleanly however far
// the start got, and the fonts that Qt then finds are the system's own.
#include "startup/start_ahead.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {

// The thread runs where Qt is to connect to a display, as with no platform
// named; each test then makes its application offscreen.
void ExpectADisplay() { qunsetenv("QT_QPA_PLATFORM"); }

TEST(StartAhead, EndsItsThreadWhenTheProgramEndsBeforeItsApplicationIsMade) {
  // As a program refused on its command line ends before Qt starts.
  ExpectADisplay();
  toolbox::StartAhead ahead;
}

TEST(StartAhead, QtFindsTheFontConfigurationLoadedOnTheThread) {
  ExpectADisplay();
  toolbox::StartAhead ahead;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "start_ahead_test";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  ahead.Ready();
  ahead.Ready();  // a second call waits for nothing
  toolbox::StartPaintingThreads();
  EXPECT_FALSE(QFontDatabase::families().isEmpty());
  EXPECT_GT(QFontMetrics(QGuiApplication::font()).horizontalAdvance("RUN"), 0);
}

}  // namespace
