// The start's work on other threads: it ends cleanly however far the start
// got, and the fonts that Qt then finds are the system's own.
#include "startup/start_ahead.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {

TEST(StartAhead, EndsItsThreadWhenTheProgramEndsBeforeItsApplicationIsMade) {
  // A program refused on its command line ends before Qt starts.
  toolbox::StartAhead ahead;
}

TEST(StartAhead, QtFindsTheFontConfigurationLoadedOnTheThread) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  toolbox::StartAhead ahead;
  int argc = 1;
  char name[] = "start_ahead_test";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  ahead.Ready();
  ahead.Ready();  // a second call waits for nothing and starts nothing
  EXPECT_FALSE(QFontDatabase::families().isEmpty());
  EXPECT_GT(QFontMetrics(QGuiApplication::font()).horizontalAdvance("RUN"), 0);
}

}  // namespace
