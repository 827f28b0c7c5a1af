#include <gtest/gtest.h>
#include "runtime/runtime.h"
TEST(Placeholder, Builds) { EXPECT_EQ(toolbox::ValueOfText("12"), 12); }
