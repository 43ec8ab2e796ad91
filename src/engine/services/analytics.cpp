/*
 * Records analytics events as JSON lines in memory and writes them to one file in the data folder
 * on Flush. Every event passes through CustomEvent; the level methods only add a level parameter
 * first. The state is shared by the whole process and is read from the file on first need, or
 * again when the data folder's path changes. No lock guards it, so calls must not overlap between
 * threads.
 */
#include "engine/services/analytics.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/services/data_folder.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;  // lines read seq, time, event, params

struct AnalyticsState {
  std::filesystem::path folder;
  bool loaded = false;
  bool enabled = true;
  bool dirty = false;
  std::string lines;  ///< The file's content: whole lines, each ending in '\n'.
  // The number of the last recorded event; the next one takes this plus one.
  std::int64_t seq = 0;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

AnalyticsState& Loaded() {
  AnalyticsState& s = State();
  // The cached content belongs to one folder, so a different path forces a reload. `enabled` is
  // not reset, so the choice carries over to the new folder.
  if (s.loaded && s.folder == DataFolder::Path()) return s;
  s.folder = DataFolder::Path();
  s.loaded = true;
  s.dirty = false;
  s.seq = 0;
  FileReadResult file = DataFolder::Read(Analytics::kFileName);
  s.lines = file.state == FileState::Read ? std::move(file.bytes) : std::string();
  // If there is no newline at all, rfind gives npos, adding 1 wraps to 0 and everything is
  // dropped.
  if (!s.lines.empty() && s.lines.back() != '\n') s.lines.resize(s.lines.rfind('\n') + 1);  // a torn last line
  if (!s.lines.empty()) {
    // Numbering goes on from the last event kept.
    const std::size_t start = s.lines.rfind('\n', s.lines.size() - 2);
    // Parsing is set not to throw: a malformed last line fails the object test, seq stays 0 and
    // numbering restarts at 1.
    const Json last = Json::parse(s.lines.substr(start == std::string::npos ? 0 : start + 1), nullptr, false);
    if (last.is_object() && last.contains("seq") && last["seq"].is_number_integer()) {
      s.seq = last["seq"].get<std::int64_t>();
    }
  }
  return s;
}

std::string UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

bool ToJson(const AnalyticsParams& params, Json& out) {
  out = Json::object();
  for (const auto& [key, value] : params) {
    // JSON has no form for NaN or infinity, so one such value rejects the whole event.
    if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d)) return false;
    Json& field = out[key];
    std::visit([&field](const auto& v) { field = v; }, value);
  }
  return true;
}

// Keeps only whole lines from the newest part. If the limit were 12 and the kept size 8, three
// lines of 4 letters (15 bytes) would be searched from 7, find the newline at 9 and keep just the
// last line. Cutting well below the limit saves trimming on each event, and kTrimmedBytes must not
// exceed kMaxFileBytes or the subtraction could wrap.
void Trim(std::string& lines) {
  if (lines.size() <= Analytics::kMaxFileBytes) return;
  const std::size_t cut = lines.find('\n', lines.size() - Analytics::kTrimmedBytes);
  lines.erase(0, cut == std::string::npos ? lines.size() : cut + 1);
}

AnalyticsResult LevelEvent(std::string_view event, AnalyticsParams params, AnalyticsValue level, bool named) {
  // Works on its own copy of the parameters and replaces an entry the caller stored under the same
  // key.
  params[named ? "level_name" : "level_index"] = std::move(level);
  return Analytics::CustomEvent(event, params);
}

}  // namespace

AnalyticsResult Analytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
  AnalyticsState& s = Loaded();
  if (!s.enabled) return AnalyticsResult::Disabled;
  Json values;
  if (name.empty() || !ToJson(params, values)) return AnalyticsResult::InvalidData;
  // The number advances only after the checks have passed, so refused events leave no gaps.
  const Json line = {{"seq", ++s.seq}, {"time", UtcNow()}, {"event", name}, {"params", std::move(values)}};
  s.lines += line.dump();
  s.lines += '\n';
  Trim(s.lines);
  s.dirty = true;
  return AnalyticsResult::Ok;
}

AnalyticsResult Analytics::LevelStart(std::string_view level, const AnalyticsParams& params) {
  return LevelEvent("level_start", params, std::string(level), true);
}
AnalyticsResult Analytics::LevelStart(int level, const AnalyticsParams& params) {
  return LevelEvent("level_start", params, std::int64_t{level}, false);
}
AnalyticsResult Analytics::LevelComplete(std::string_view level, const AnalyticsParams& params) {
  return LevelEvent("level_complete", params, std::string(level), true);
}
AnalyticsResult Analytics::LevelComplete(int level, const AnalyticsParams& params) {
  return LevelEvent("level_complete", params, std::int64_t{level}, false);
}
AnalyticsResult Analytics::LevelFail(std::string_view level, const AnalyticsParams& params) {
  return LevelEvent("level_fail", params, std::string(level), true);
}
AnalyticsResult Analytics::LevelFail(int level, const AnalyticsParams& params) {
  return LevelEvent("level_fail", params, std::int64_t{level}, false);
}
AnalyticsResult Analytics::LevelQuit(std::string_view level, const AnalyticsParams& params) {
  return LevelEvent("level_quit", params, std::string(level), true);
}
AnalyticsResult Analytics::LevelQuit(int level, const AnalyticsParams& params) {
  return LevelEvent("level_quit", params, std::int64_t{level}, false);
}

// Goes through State() rather than Loaded(), so it reads no file. Lines already recorded are kept
// and can still be flushed.
void Analytics::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Analytics::Enabled() { return State().enabled; }

bool Analytics::Flush() {
  AnalyticsState& s = Loaded();
  if (!s.dirty) return true;
  // Writes the whole content, not just the new lines. After a failure dirty stays set, so the next
  // Flush tries again.
  if (!DataFolder::Write(kFileName, s.lines)) return false;
  s.dirty = false;
  return true;
}

}  // namespace engine
