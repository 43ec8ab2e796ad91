#pragma once
// The program's frame runner: the window (or its headless twin), the graphics device, the sound
// device and the services, driving World::Step with a real or a manual clock.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/scene_renderer.h"
#include "engine/platform/window.h"

namespace engine {

struct RuntimeSettings {
  std::string title = "Fallwise";
  Vector2Int designSize{1080, 1920};
  /// Window size in points; zero fits the display (or, headless, the design size).
  Vector2Int windowSize;
  bool headless = false;
  bool sound = true;
  /// For a manual clock: Frame(seconds) returns no sooner than the seconds given so far have passed on the sound
  /// device's clock (AudioDevice::MixedSeconds), or without a device on the real clock since the runtime opened, so
  /// that what the device plays keeps in step with the game. Frames after a slow one run unpaced until the game
  /// has caught up.
  bool realTimeFrames = false;
  /// The player's data folder; empty uses the user's data folder.
  std::filesystem::path dataFolder;
  /// Where the content lives (scenes, resources, streaming files).
  std::filesystem::path contentFolder;
  bool android = false;
  uint32_t seed = 1;
};

class Runtime {
 public:
  /// Opens everything; on failure returns null with `error` naming the cause and the remedy.
  static std::unique_ptr<Runtime> Create(const RuntimeSettings& settings, std::string& error);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();

  /// Runs one frame of `seconds`: window events, input, the world's frame, sound, presenting.
  void Frame(double seconds);
  /// Runs frames on the real clock until the program is asked to quit. Sleeps between frames when
  /// presenting does not wait for the display, and draws nothing while minimised. Returns the exit status.
  int Run();

  Window& window() { return *window_; }
  GraphicsDevice& device() { return *device_; }
  SceneRenderer& sceneRenderer() { return *sceneRenderer_; }
  const RuntimeSettings& settings() const { return settings_; }
  /// Saves what the last frame drew (the design screen) as a PNG.
  bool SaveScreenshot(const std::filesystem::path& path);
  /// Events of the last frame that were not input (quit, resize, focus...).
  const std::vector<PlatformEvent>& windowEvents() const { return windowEvents_; }

 private:
  Runtime() = default;
  RuntimeSettings settings_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<GraphicsDevice> device_;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  std::vector<PlatformEvent> events_;
  std::vector<PlatformEvent> windowEvents_;
  std::vector<int> hooks_;
  std::chrono::steady_clock::time_point opened_;
  double frameSeconds_ = 0;  ///< The sum of every frame's seconds.
};

}  // namespace engine
