#pragma once
// Voices: the sounds playing now. An AudioChannel drives them for one source; this layer knows nothing of
// objects. Voices are mixed by the device's thread, or moved on by AudioDevice::Update while silent.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound.h"

namespace engine {

/// A handle to one voice: slot index and generation. Stale once the voice ends or is stopped.
struct VoiceId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  ///< 0 means no voice.

  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceId&) const = default;
};

struct VoiceStart {
  float volume = 1.0f;  ///< Linear, 0..1.
  float pitch = 1.0f;   ///< Playback rate; also shifts the length (2 plays twice as fast).
  bool loop = false;
  float time = 0.0f;                             ///< Start position in seconds.
  std::shared_ptr<const AudioMixerGroup> group;  ///< Null plays straight to the output.
};

class AudioVoices {
 public:
  static constexpr int kMaxVoices = 64;
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 8.0f;

  /// Starts a voice; none if the clip is empty or every voice is busy (warned once).
  static VoiceId Play(const Sound& clip, const VoiceStart& start);
  static void Stop(VoiceId voice);
  static void StopAll();
  static void SetPaused(VoiceId voice, bool paused);
  /// Started, not ended, not paused.
  static bool IsPlaying(VoiceId voice);
  /// Started and not ended; a paused voice is alive.
  static bool IsAlive(VoiceId voice);
  /// Position in seconds of the clip (0 for a voice that has ended).
  static float Time(VoiceId voice);
  static void SetTime(VoiceId voice, float seconds);
  static void SetVolume(VoiceId voice, float volume);
  static void SetPitch(VoiceId voice, float pitch);
  static void SetLoop(VoiceId voice, bool loop);
  static void SetGroup(VoiceId voice, std::shared_ptr<const AudioMixerGroup> group);
  static int AliveCount();

  /// Moves every playing voice on by `seconds` without mixing (silent mode).
  static void Advance(double seconds);
  /// Adds every playing voice into `out` (interleaved stereo, `frames` long) at `rate` frames per second.
  /// Called on the device's thread.
  static void Mix(float* out, int frames, int rate);
  /// Frees the slots of ended voices, releasing their clips. Main thread.
  static void Reclaim();
};

}  // namespace engine
