#pragma once
// Tuning values that can change without a new build, read from a JSON file in the data folder. Nothing is
// fetched over the network.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using ConfigValue = std::variant<bool, std::int64_t, double, std::string>;
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

/// Where the values in force came from.
enum class ConfigOrigin {
  Default,  ///< The built-in defaults: no file, or no good file and no cache.
  Cached,   ///< The last good file's values: the file is there but cannot be read.
  Remote,   ///< The file, read now.
};

/// The file kFileName is a JSON object of keys to booleans, numbers or strings. A fetch reads it on the next
/// Poll() after the call (never inside it): the frame loop polls once at the start of a frame, so a fetch
/// completes on a later frame. A good file's values are cached in kCacheName for the times the file is bad.
/// Values from the file lie over the defaults.
class RemoteConfig {
 public:
  static constexpr std::string_view kFileName = "remote_config.json";
  static constexpr std::string_view kCacheName = "remote_config.cache.json";
  using Callback = std::function<void(ConfigOrigin)>;

  /// The built-in values; in force until a fetch completes.
  static void SetDefaults(ConfigValues defaults);
  /// Starts a fetch; `done` runs when it completes, with the origin. A fetch asked for while one is pending
  /// joins it.
  static void Fetch(Callback done = {});
  static void Poll();
  static bool IsFetching();
  /// Whether a fetch has completed since start (or Reset).
  static bool HasFetched();
  static ConfigOrigin Origin();

  static bool HasKey(std::string_view key);
  static std::vector<std::string> Keys();
  /// Numbers convert between int and float, and to bool as non-zero; a string gives the fallback for them.
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static int GetInt(std::string_view key, int fallback = 0);
  static bool GetBool(std::string_view key, bool fallback = false);
  /// Only a string value is returned; anything else gives the fallback.
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  /// Back to the defaults, with no fetch pending or done; the defaults are kept.
  static void Reset();
};

}  // namespace engine
