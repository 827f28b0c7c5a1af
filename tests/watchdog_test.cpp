// The test main's watchdog: a message box that no test expected fails the
// test that opened it and is closed, so the test ends within seconds.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"

namespace {

// test's RUN with 1 shows a message; without a message callback the host
// shows it as the program would, a modal box that waits for OK.
void ClickIntoAnUnexpectedBox() {
  toolbox::FormHost host(*toolbox::FindTool("test"), {});
  host.Type("Text1", "1");
  host.Click("Command1");
}

TEST(Watchdog, FailsAndClosesAnUnexpectedMessageBox) {
  if (toolbox::FindTool("test") == nullptr) GTEST_SKIP() << "test is not built";
  EXPECT_NONFATAL_FAILURE(ClickIntoAnUnexpectedBox(),
                          "stayed open (test: N MUST BE AN INTEGER > = 2)");
}

}  // namespace
