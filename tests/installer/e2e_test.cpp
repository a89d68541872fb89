#include <gtest/gtest.h>
TEST(InstallerEndToEnd, Pending) { GTEST_SKIP() << "being written"; }
