#pragma once
// Small named settings kept between runs: a JSON file in the data folder.
#include <string>
#include <string_view>

namespace engine {

/// Int, float and string entries by key; a key holds one type at a time, and a getter of another type gives
/// its fallback. The store is read from the data folder on first use (again whenever the folder changes) and
/// written whole by Save(), which the frame loop calls at the end of every frame and before quitting; it only
/// writes after a change. A damaged file is reported, set aside as kDamagedName, and the store starts empty.
class PlayerPrefs {
 public:
  static constexpr std::string_view kFileName = "prefs.json";
  static constexpr std::string_view kDamagedName = "prefs.damaged.json";

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static void SetString(std::string_view key, std::string value);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the store if it changed since the last write. False if that failed; it is tried again next time.
  static bool Save();
  /// Reads the file again, dropping changes not saved.
  static void Load();
  /// Whether the file was found damaged when the store was read: the player is not new, the data is lost.
  static bool WasDamaged();
};

}  // namespace engine
