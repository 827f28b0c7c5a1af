// Test main for everything that builds forms: Qt's offscreen platform, so no
// test needs a screen, and no message box can wait for a click.
#include <gtest/gtest.h>

#include "driver/host.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  toolbox::HeadlessApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
