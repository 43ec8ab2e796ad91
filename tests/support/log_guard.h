#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace fallwise::testing {

/// Collects warnings and errors during each test and fails the test if any were not expected.
class LogGuardListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override;
  void OnTestEnd(const ::testing::TestInfo&) override;
};

/// Within its scope, messages containing `fragment` are expected; at least one must arrive.
class ExpectLog {
 public:
  explicit ExpectLog(std::string fragment, int count = 1);
  ~ExpectLog();
  ExpectLog(const ExpectLog&) = delete;
  ExpectLog& operator=(const ExpectLog&) = delete;

 private:
  std::string fragment_;
  int expected_;
};

}  // namespace fallwise::testing
