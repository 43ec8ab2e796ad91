/*
 * Keeps one process-wide set of tuning values and answers typed lookups from it. Fetch raises a
 * flag and queues its callback; the next Poll reads and parses the JSON file, turns to the cached
 * copy if that fails, lays the result over the defaults and then runs the callbacks. The getters
 * look only at the merged map in memory. The shared state has no lock, so calls from several
 * threads would race.
 */
#include "engine/services/remote_config.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/data_folder.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The defaults are kept apart from the merged `values`, so that each fetch can start over from
// them.
struct ConfigState {
  ConfigValues defaults;
  ConfigValues values;
  ConfigOrigin origin = ConfigOrigin::Default;
  bool fetching = false;
  bool fetched = false;
  std::vector<RemoteConfig::Callback> waiting;
  std::string reported;  ///< The last problem told, so that a fetch at every title start repeats none.
};

ConfigState& State() {
  static ConfigState state;
  return state;
}

// Throws on malformed JSON, and on a null, array or nested object as a value. One bad entry
// rejects the whole text, so callers get either a complete map or none.
ConfigValues Parse(const std::string& text) {
  const Json root = Json::parse(text);
  if (!root.is_object()) throw std::runtime_error("the top level is not an object");
  ConfigValues values;
  for (const auto& [key, value] : root.items()) {
    // The integer test comes before is_number(), which is true for integers too: 5 is kept as an
    // int64, 5.0 as a double.
    if (value.is_boolean())
      values[key] = value.get<bool>();
    else if (value.is_number_integer())
      values[key] = value.get<std::int64_t>();
    else if (value.is_number())
      values[key] = value.get<double>();
    else if (value.is_string())
      values[key] = value.get<std::string>();
    else
      throw std::runtime_error("'" + key + "' is not a boolean, number or string");
  }
  return values;
}

std::string Serialise(const ConfigValues& values) {
  Json root = Json::object();
  for (const auto& [key, value] : values) {
    Json& field = root[key];
    std::visit([&field](const auto& v) { field = v; }, value);
  }
  return root.dump(2) + "\n";
}

// Read clears the remembered text after a good or absent file, so a problem that comes back later
// is logged again.
void Report(std::string message) {
  std::string& reported = State().reported;
  if (message == reported) return;
  Debug::LogWarning(message);
  reported = std::move(message);
}

// Reads the file (and the cache if need be), giving the values and their origin.
ConfigOrigin Read(ConfigValues& values) {
  FileReadResult file = DataFolder::Read(RemoteConfig::kFileName);
  // An absent file is no failure: the cache is not consulted, and deleting the file brings back
  // the defaults.
  if (file.state == FileState::Absent) {
    State().reported.clear();
    return ConfigOrigin::Default;
  }
  std::string problem = file.error;
  if (file.state == FileState::Read) {
    try {
      values = Parse(file.bytes);
      // Written only after Parse has succeeded, so a bad file cannot replace the last good copy.
      DataFolder::Write(RemoteConfig::kCacheName, Serialise(values));
      State().reported.clear();
      return ConfigOrigin::Remote;
    } catch (const std::exception& e) {
      problem = fmt::format("{}: {}", DataFolder::FilePath(RemoteConfig::kFileName).string(), e.what());
    }
  }
  FileReadResult cache = DataFolder::Read(RemoteConfig::kCacheName);
  if (cache.state == FileState::Read) {
    try {
      values = Parse(cache.bytes);
      Report(fmt::format("remote configuration unreadable ({}); using the cached values", problem));
      return ConfigOrigin::Cached;
    } catch (const std::exception&) {
      values.clear();
    }
  }
  Report(fmt::format("remote configuration unreadable ({}) and no cache; using the defaults", problem));
  return ConfigOrigin::Default;
}

// The pointer leads into the merged map and holds until Poll, SetDefaults or Reset replaces that
// map.
const ConfigValue* Find(std::string_view key) {
  const ConfigValues& values = State().values;
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

bool AsNumber(const ConfigValue* value, double& number) {
  if (!value) return false;
  if (const auto* b = std::get_if<bool>(value))
    number = *b ? 1.0 : 0.0;
  else if (const auto* i = std::get_if<std::int64_t>(value))
    number = static_cast<double>(*i);
  else if (const auto* d = std::get_if<double>(value))
    number = *d;
  else
    return false;
  return true;
}

}  // namespace

void RemoteConfig::SetDefaults(ConfigValues defaults) {
  ConfigState& s = State();
  s.defaults = std::move(defaults);
  // With file or cached values in force, new defaults wait for the next completed fetch or Reset.
  if (s.origin == ConfigOrigin::Default) s.values = s.defaults;
}

void RemoteConfig::Fetch(Callback done) {
  ConfigState& s = State();
  s.fetching = true;
  if (done) s.waiting.push_back(std::move(done));
}

void RemoteConfig::Poll() {
  ConfigState& s = State();
  if (!s.fetching) return;
  ConfigValues read;
  s.origin = Read(read);
  // Starting from the defaults drops keys that have left the file: with a default of 5 and a file
  // value of 7, removing the key gives 5 again.
  s.values = s.defaults;
  for (auto& [key, value] : read) s.values[key] = std::move(value);
  s.fetching = false;
  s.fetched = true;
  // Moved out first, because a callback may call Fetch, which appends to `waiting` and sets
  // `fetching` for the next Poll.
  auto waiting = std::move(s.waiting);
  s.waiting.clear();
  for (auto& done : waiting) done(s.origin);
}

bool RemoteConfig::IsFetching() { return State().fetching; }
bool RemoteConfig::HasFetched() { return State().fetched; }
ConfigOrigin RemoteConfig::Origin() { return State().origin; }

bool RemoteConfig::HasKey(std::string_view key) { return Find(key) != nullptr; }

std::vector<std::string> RemoteConfig::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : State().values) keys.push_back(entry.first);
  return keys;
}

float RemoteConfig::GetFloat(std::string_view key, float fallback) {
  double number = 0.0;
  return AsNumber(Find(key), number) ? static_cast<float>(number) : fallback;
}

int RemoteConfig::GetInt(std::string_view key, int fallback) {
  const ConfigValue* value = Find(key);
  // Integers are clamped in 64 bits, without a detour through double: 5000000000 gives 2147483647.
  if (const auto* i = value ? std::get_if<std::int64_t>(value) : nullptr) {
    return static_cast<int>(
        std::clamp<std::int64_t>(*i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  double number = 0.0;
  // NaN would pass both range checks below and reach the cast, so it takes the fallback, as
  // infinities do.
  if (!AsNumber(value, number) || !std::isfinite(number)) return fallback;
  // Truncates toward zero like a cast, without undefined behaviour out of range.
  if (number <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (number >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(number);
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) {
  double number = 0.0;
  return AsNumber(Find(key), number) ? number != 0.0 : fallback;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) {
  const ConfigValue* value = Find(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(fallback);
}

// Callbacks still waiting are dropped without being run.
void RemoteConfig::Reset() {
  ConfigState& s = State();
  s.values = s.defaults;
  s.origin = ConfigOrigin::Default;
  s.fetching = false;
  s.fetched = false;
  s.waiting.clear();
  s.reported.clear();
}

}  // namespace engine
