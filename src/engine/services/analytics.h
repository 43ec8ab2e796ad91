#pragma once
// Play events, kept as JSON lines in the data folder for later study. Nothing is sent anywhere.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue, std::less<>>;

enum class AnalyticsResult {
  Ok,
  InvalidData,  ///< An empty name, or a number that is not finite.
  Disabled,
};

/// Each event is one line {"seq", "time" (UTC, ISO 8601), "event", "params"} of kFileName. Events are kept in
/// memory and the file is replaced whole by Flush(), which the frame loop calls at the end of a frame and
/// before quitting. Past kMaxFileBytes the oldest lines are dropped down to kTrimmedBytes.
class Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::size_t kMaxFileBytes = 1 << 20;
  static constexpr std::size_t kTrimmedBytes = kMaxFileBytes * 3 / 4;

  static AnalyticsResult CustomEvent(std::string_view name, const AnalyticsParams& params = {});
  /// The standard level events: "level_start", "level_complete", "level_fail" and "level_quit", with the level
  /// as "level_name" or "level_index" among the params.
  static AnalyticsResult LevelStart(std::string_view level, const AnalyticsParams& params = {});
  static AnalyticsResult LevelStart(int level, const AnalyticsParams& params = {});
  static AnalyticsResult LevelComplete(std::string_view level, const AnalyticsParams& params = {});
  static AnalyticsResult LevelComplete(int level, const AnalyticsParams& params = {});
  static AnalyticsResult LevelFail(std::string_view level, const AnalyticsParams& params = {});
  static AnalyticsResult LevelFail(int level, const AnalyticsParams& params = {});
  static AnalyticsResult LevelQuit(std::string_view level, const AnalyticsParams& params = {});
  static AnalyticsResult LevelQuit(int level, const AnalyticsParams& params = {});

  static void SetEnabled(bool enabled);
  static bool Enabled();
  /// Writes the events recorded since the last flush; false if the write failed (tried again next time).
  static bool Flush();
};

}  // namespace engine
