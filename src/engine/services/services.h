#pragma once
// The two moments of a frame at which the services do their work.

namespace engine {

class Services {
 public:
  /// At the start of a frame: completes configuration fetches and file requests made before it.
  static void Poll();
  /// At the end of a frame and before quitting: writes preferences and analytics that changed.
  static void Flush();
};

}  // namespace engine
