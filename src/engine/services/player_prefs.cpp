/*
 * Keeps typed settings in memory and mirrors them to one JSON file in the data folder. Getters and
 * setters reach the single PrefsState through Loaded(), which reads the file when nothing is
 * loaded or the folder has changed. Changes only mark the state dirty, and Save() writes the whole
 * store and clears the mark on success. Parse() and Serialise() are a pair: each entry is an
 * object whose one member names its type, and a change to one side needs the same change in the
 * other.
 */
#include "engine/services/player_prefs.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"
#include "engine/services/data_folder.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using Entry = std::variant<int, float, std::string>;
constexpr int kFormat = 1;

struct PrefsState {
  std::map<std::string, Entry, std::less<>> entries;
  // The folder the entries were read from, compared with the current one to notice a switch.
  std::filesystem::path folder;
  bool loaded = false;
  // Whether memory differs from the file, as far as is known; Save() does nothing without it.
  bool dirty = false;
  bool damaged = false;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

PrefsState& Loaded() {
  PrefsState& s = State();
  // Loading clears the entries, so changes not saved before the folder is switched are lost. Call
  // Save() before DataFolder::SetPath() to keep them.
  if (!s.loaded || s.folder != DataFolder::Path()) PlayerPrefs::Load();
  return s;
}

// JSON has no infinities or NaN, so those floats are written as words.
Json FloatToJson(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return static_cast<double>(value);  // exact: the float reads back the same
}

float FloatFromJson(const Json& value) {
  if (value.is_number()) return static_cast<float>(value.get<double>());
  const std::string word = value.get<std::string>();  // throws on any other type
  if (word == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (word == "inf") return std::numeric_limits<float>::infinity();
  if (word == "-inf") return -std::numeric_limits<float>::infinity();
  throw std::runtime_error("float entry '" + word + "' is not a number");
}

// All or nothing: one bad entry throws and the whole text is refused. Load() catches the exception
// and treats the file as damaged.
std::map<std::string, Entry, std::less<>> Parse(const std::string& text) {
  const Json root = Json::parse(text);
  // A missing "format" reads as 0 and is refused like a wrong one.
  if (!root.is_object() || root.value("format", 0) != kFormat || !root.contains("entries") ||
      !root["entries"].is_object()) {
    throw std::runtime_error("not a preferences file of format 1");
  }
  std::map<std::string, Entry, std::less<>> entries;
  for (const auto& [key, value] : root["entries"].items()) {
    if (!value.is_object() || value.size() != 1) throw std::runtime_error("entry '" + key + "' has no single value");
    if (value.contains("int") && value["int"].is_number_integer()) {
      // Read as 64 bits so that the range can be checked before narrowing: 3000000000 is reported
      // instead of turning into some other int.
      const auto number = value["int"].get<std::int64_t>();
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw std::runtime_error("entry '" + key + "' is out of the int range");
      }
      entries[key] = static_cast<int>(number);
    } else if (value.contains("float")) {
      entries[key] = FloatFromJson(value["float"]);
    } else if (value.contains("string") && value["string"].is_string()) {
      entries[key] = value["string"].get<std::string>();
    } else {
      throw std::runtime_error("entry '" + key + "' has no int, float or string");
    }
  }
  return entries;
}

// An int 3 under "level" becomes "level": {"int": 3}. The type name is needed because a bare JSON
// number would not tell an int from a float on reading.
std::string Serialise(const std::map<std::string, Entry, std::less<>>& entries) {
  Json list = Json::object();
  for (const auto& [key, entry] : entries) {
    if (const int* i = std::get_if<int>(&entry))
      list[key] = {{"int", *i}};
    else if (const float* f = std::get_if<float>(&entry))
      list[key] = {{"float", FloatToJson(*f)}};
    else
      list[key] = {{"string", std::get<std::string>(entry)}};
  }
  return Json{{"format", kFormat}, {"entries", std::move(list)}}.dump(2) + "\n";
}

template <class T>
const T* Find(std::string_view key) {
  PrefsState& s = Loaded();
  auto it = s.entries.find(key);
  // A missing key and an entry of another type both give null, which the getters turn into the
  // fallback. The pointer leads into the map, so it must be used before the entry is changed or
  // erased.
  return it == s.entries.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, Entry value) {
  PrefsState& s = Loaded();
  auto it = s.entries.find(key);
  if (it == s.entries.end())
    s.entries.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  // Set even when the new value equals the old one, so the next Save() writes the file again.
  s.dirty = true;
}

}  // namespace

void PlayerPrefs::Load() {
  PrefsState& s = State();
  s.entries.clear();
  s.folder = DataFolder::Path();
  // Marked before the file is read, so a missing or damaged file also counts as loaded and is not
  // read again on every access.
  s.loaded = true;
  s.dirty = false;
  s.damaged = false;
  FileReadResult file = DataFolder::Read(kFileName);
  // No file is the normal state of a first run: the store stays empty and is not called damaged.
  if (file.state == FileState::Absent) return;
  std::string problem = file.error;
  if (file.state == FileState::Read) {
    try {
      // The assignment happens only if Parse() returns, so a failure halfway leaves the store
      // empty, not partly filled.
      s.entries = Parse(file.bytes);
      return;
    } catch (const std::exception& e) {
      problem = e.what();
    }
  }
  // Reached for a file that could not be read as well as for one that could not be parsed. The
  // flag describes this load only: once the file is set aside, another Load() finds none and
  // reports no damage.
  s.damaged = true;
  const bool moved = DataFolder::Rename(kFileName, kDamagedName);
  Debug::LogWarning(fmt::format("player preferences {} are damaged ({}); {}, starting empty",
                                DataFolder::FilePath(kFileName).string(), problem,
                                moved ? fmt::format("set aside as {}", kDamagedName) : "could not set it aside"));
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

// True for an entry of any type, so a getter of another type may still give its fallback.
bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().entries.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsState& s = Loaded();
  auto it = s.entries.find(key);
  // Deleting an unknown key changes nothing, so it does not cause a write.
  if (it == s.entries.end()) return;
  s.entries.erase(it);
  s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  PrefsState& s = Loaded();
  s.entries.clear();
  s.dirty = true;
}

bool PlayerPrefs::Save() {
  PrefsState& s = Loaded();
  if (!s.dirty) return true;
  // The dirty mark survives a failed write, which is what makes the next Save() try again.
  if (!DataFolder::Write(kFileName, Serialise(s.entries))) return false;
  s.dirty = false;
  return true;
}

// Goes through Loaded() so that the file has been examined even if this is the first call.
bool PlayerPrefs::WasDamaged() { return Loaded().damaged; }

}  // namespace engine
