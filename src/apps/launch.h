#pragma once
// What the programs share: finding the content, the command-line options every program takes,
// registering the engine's and the game's component types, and opening the runtime.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/runtime.h"

namespace apps {

struct LaunchOptions {
  std::string dataDir;
  std::string screen = "1080x1920";  ///< The design screen, WxH.
  std::string window;                ///< The window size in points, WxH; empty fits the display.
  std::string platform = "ios";
  std::string language;  ///< en, ja or ko; empty follows the system.
  bool headless = false;
  bool sound = true;
  bool realTimeFrames = false;  ///< Manual-clock frames keep to the real clock (see RuntimeSettings).
  uint32_t seed = 1;
  /// Registers the component types of libraries that only some programs link (the samples and the example
  /// scenes' behaviours), after the game's.
  void (*registerMoreTypes)() = nullptr;
};

/// The folder that holds content/ and examples/: $FALLWISE_ROOT when set; else, for an installed program, the
/// install's data folder found from the program's own folder (so the tree can be moved); else the source tree.
std::filesystem::path DataRoot();

/// Parses "WxH"; false when it is not two positive whole numbers.
bool ParseSize(const std::string& text, engine::Vector2Int& out);

/// Sets up content, types and the runtime. On failure returns null with `error` saying why.
std::unique_ptr<engine::Runtime> Launch(const LaunchOptions& options, std::string& error);

}  // namespace apps
