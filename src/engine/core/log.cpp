/*
 * Counts log messages, echoes them to stderr and hands them to the installed sinks. The
 * level-specific calls build a LogMessage and pass it to Write, which does the counting, the echo
 * and the dispatch in that order. Sinks, counters and the echo switch share the single LogState
 * returned by State().
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace engine {

namespace {
struct SinkEntry {
  int id;
  Debug::Sink sink;
};
struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool echo = true;
  int errors = 0;
  int warnings = 0;
  bool writing = false;
};
// The static is built on first call, so logging works even from another file's static initializer.
LogState& State() {
  static LogState state;
  return state;
}
const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Warning:
      return "warning: ";
    case LogType::Error:
      return "error: ";
    case LogType::Exception:
      return "exception: ";
    default:
      return "";
  }
}
}  // namespace

void Debug::Write(const LogMessage& message) {
  LogState& s = State();
  // Exceptions count as errors, so ErrorCount() covers both types.
  if (message.type == LogType::Error || message.type == LogType::Exception) ++s.errors;
  if (message.type == LogType::Warning) ++s.warnings;
  if (s.echo) {
    if (message.context.empty())
      std::fprintf(stderr, "%s%s\n", Prefix(message.type), message.text.c_str());
    else
      std::fprintf(stderr, "%s%s [%s]\n", Prefix(message.type), message.text.c_str(), message.context.c_str());
  }
  // By this point a nested message has been counted and echoed; it just skips the sinks.
  if (s.writing) return;  // a sink that logs does not recurse
  s.writing = true;
  // Iterates over a copy because a sink may call AddSink or RemoveSink, which would invalidate the
  // loop. Such changes take effect from the next message.
  auto sinks = s.sinks;
  for (auto& entry : sinks) entry.sink(message);
  s.writing = false;
}

void Debug::Log(std::string_view m, std::string_view c) { Write({LogType::Log, std::string(m), std::string(c)}); }
void Debug::LogWarning(std::string_view m, std::string_view c) {
  Write({LogType::Warning, std::string(m), std::string(c)});
}
void Debug::LogError(std::string_view m, std::string_view c) {
  Write({LogType::Error, std::string(m), std::string(c)});
}
void Debug::LogException(std::string_view m, std::string_view c) {
  Write({LogType::Exception, std::string(m), std::string(c)});
}
int Debug::AddSink(Sink sink) {
  int id = State().nextId++;
  State().sinks.push_back({id, std::move(sink)});
  return id;
}
void Debug::RemoveSink(int id) {
  std::erase_if(State().sinks, [id](const SinkEntry& e) { return e.id == id; });
}
void Debug::SetEchoToStderr(bool echo) { State().echo = echo; }
int Debug::ErrorCount() { return State().errors; }
int Debug::WarningCount() { return State().warnings; }
void Debug::ResetCounts() {
  State().errors = 0;
  State().warnings = 0;
}

}  // namespace engine
