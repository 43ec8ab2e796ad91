#pragma once
#include <string>

namespace engine {

class GraphicsDevice;

class ScreenCapture {
 public:
  /// Saves the design screen's part of the frame as a PNG: asked for during a frame, once that frame is drawn
  /// (including the immediate-mode GUI); between frames, the last frame at once. False (after an error) when
  /// there is nothing to capture.
  static bool CaptureScreenshot(const std::string& path);
  /// Saves what the device's window shows of the design screen now.
  static bool SaveFrame(GraphicsDevice& device, const std::string& path);
};

}  // namespace engine
