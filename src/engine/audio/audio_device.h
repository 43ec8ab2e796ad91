#pragma once
// The sound device. Without one the engine runs silent: every call still works, and voices keep time with
// the game clock through Update().
#include <string>

namespace engine {

struct AudioSettings {
  int frequency = 48000;    ///< Mix rate, frames per second.
  int bufferFrames = 1024;  ///< Frames mixed per device callback.
};

enum class AudioOutput {
  Closed,  ///< Not opened: silent, voices follow Update().
  Device,  ///< Sound reaches a device (or the disk driver's file); voices follow the device.
  Silent,  ///< Opening failed, or the dummy driver was chosen: silent, voices follow Update().
};

/// Opens the output through SDL_mixer (the driver is SDL's choice, or SDL_AUDIODRIVER). The mix is
/// interleaved 16-bit stereo at the requested rate. Main thread only.
class AudioDevice {
 public:
  /// Opens the device; true when sound reaches one. A failure is logged in one line and leaves the engine
  /// silent. The dummy driver counts as silent too, so that voices follow the game clock and runs repeat.
  /// Once opened (or failed), opening again needs a Close() first; playing voices stop at either.
  static bool Open(const AudioSettings& settings = {});
  static void Close();
  static AudioOutput Output();
  /// The SDL driver in use, or empty while silent.
  static const std::string& DriverName();
  /// Mix rate in frames per second (the requested one while silent).
  static int Frequency();
  static int Channels() { return 2; }
  /// Seconds of sound the device has mixed since it opened: its own clock, which runs in real time (0 while
  /// silent). Any thread.
  static double MixedSeconds();
  /// Once a frame with unscaled seconds: moves silent voices on and frees finished ones.
  static void Update(float unscaledDeltaTime);
};

}  // namespace engine
