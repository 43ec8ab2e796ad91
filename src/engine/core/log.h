#pragma once
// The engine's log. Messages go to every installed sink; the default sink writes to stderr.
// Tests install a sink that fails on any unexpected warning or error.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogMessage {
  LogType type;
  std::string text;
  std::string context;  ///< Path of the object concerned, or empty.
};

class Debug {
 public:
  using Sink = std::function<void(const LogMessage&)>;

  static void Log(std::string_view message, std::string_view context = {});
  static void LogWarning(std::string_view message, std::string_view context = {});
  static void LogError(std::string_view message, std::string_view context = {});
  static void LogException(std::string_view what, std::string_view context = {});
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }

  /// Adds a sink and returns its id. While any sink is installed the stderr sink stays on
  /// unless SetEchoToStderr(false).
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void SetEchoToStderr(bool echo);
  /// Counts of messages logged since start (or the last ResetCounts), by type.
  static int ErrorCount();
  static int WarningCount();
  static void ResetCounts();
  static void Write(const LogMessage& message);
};

}  // namespace engine
