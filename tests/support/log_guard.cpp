/*
 * While a test runs, a sink sorts what the engine logs: plain Log messages pass, a message with an
 * expected fragment raises that expectation's count, and the rest are kept and reported as
 * failures when the test ends. ExpectLog adds its entry to the list the sink reads, and its
 * destructor checks the count and removes the entry.
 */
#include "support/log_guard.h"

namespace fallwise::testing {

namespace {
struct Expectation {
  std::string fragment;
  int expected;
  int seen = 0;
};
std::vector<Expectation>& Expectations() {
  static std::vector<Expectation> list;
  return list;
}
std::vector<engine::LogMessage>& Unexpected() {
  static std::vector<engine::LogMessage> list;
  return list;
}
int sinkId = 0;
}  // namespace

void LogGuardListener::OnTestStart(const ::testing::TestInfo&) {
  Unexpected().clear();
  Expectations().clear();
  engine::Debug::SetEchoToStderr(false);
  sinkId = engine::Debug::AddSink([](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Log) return;
    // A message counts for one expectation at most: the first in the list whose fragment it
    // contains.
    for (auto& e : Expectations()) {
      if (m.text.find(e.fragment) != std::string::npos) {
        ++e.seen;
        return;
      }
    }
    Unexpected().push_back(m);
  });
}

void LogGuardListener::OnTestEnd(const ::testing::TestInfo&) {
  engine::Debug::RemoveSink(sinkId);
  engine::Debug::SetEchoToStderr(true);
  for (const auto& m : Unexpected()) {
    ADD_FAILURE() << "unexpected log: " << m.text << (m.context.empty() ? "" : " [" + m.context + "]");
  }
  Unexpected().clear();
}

ExpectLog::ExpectLog(std::string fragment, int count) : fragment_(std::move(fragment)), expected_(count) {
  Expectations().push_back({fragment_, count});
}

ExpectLog::~ExpectLog() {
  auto& list = Expectations();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->fragment == fragment_) {
      // The count is a minimum, so further matching messages pass too.
      EXPECT_GE(it->seen, expected_) << "expected a log containing: " << fragment_;
      list.erase(it);
      return;
    }
  }
}

}  // namespace fallwise::testing
