// Every test fails when the engine logs an error or warning that the test did not expect.
#include <gtest/gtest.h>

#include "support/log_guard.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new fallwise::testing::LogGuardListener());
  return RUN_ALL_TESTS();
}
