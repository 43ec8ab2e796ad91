#pragma once
// One sound source's playback: a main clip that can loop, pause and seek, and fire-and-forget one-shots.
// A scene component holds one of these and forwards its fields to it.
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_voices.h"
#include "engine/audio/sound.h"

namespace engine {

class AudioChannel {
 public:
  AudioChannel() = default;
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  Sound clip;  ///< What Play() plays.

  const std::shared_ptr<const AudioMixerGroup>& Output() const { return output; }
  /// The group to play through (null: straight to the output); applies to sounds playing now.
  void SetOutput(std::shared_ptr<const AudioMixerGroup> group);
  float Volume() const { return volume; }
  /// Linear 0..1; applies to sounds playing now, one-shots keeping their scale.
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  /// Playback rate, clamped to AudioVoices' range: 2 plays an octave up and twice as fast.
  void SetPitch(float value);
  bool Loop() const { return loop; }
  void SetLoop(bool value);
  bool Mute() const { return mute; }
  void SetMute(bool value);

  /// Starts the clip from the start (or from a time set while stopped), replacing the main sound.
  void Play();
  /// Stops the main sound and the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  /// Plays another clip over the main one, at volume times `volumeScale`.
  void PlayOneShot(const Sound& other, float volumeScale = 1.0f);

  /// Whether the main sound is playing; false while paused, and one-shots do not count.
  bool IsPlaying() const;
  /// Position of the main sound in seconds.
  float Time() const;
  /// Seeks the main sound; while stopped, sets where the next Play() starts.
  void SetTime(float seconds);

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  float EffectiveVolume() const { return mute ? 0.0f : volume; }
  void ForEachVoice(auto&& action);

  std::shared_ptr<const AudioMixerGroup> output;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool paused = false;
  float startTime = 0.0f;  ///< Seconds; where the next Play() starts.
  VoiceId main;
  std::vector<OneShot> oneShots;
};

}  // namespace engine
