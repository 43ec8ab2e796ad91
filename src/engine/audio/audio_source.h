#pragma once
#include <string>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioMixer;

/// Plays clips through a group of a mixer ("Effects" of the main mixer unless told otherwise).
class AudioSource final : public Behaviour {
 public:
  static void Describe(TypeInfo<AudioSource>& type);

  Ref<AudioClip> clip() const { return clip_; }
  void SetClip(Ref<AudioClip> clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool playOnAwake = true;
  /// The mixer group by name, in `mixer` (or the main mixer).
  const std::string& outputGroup() const { return group_; }
  void SetOutputGroup(std::string group);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);
  bool isPlaying() const { return channel_.IsPlaying(); }
  float time() const { return channel_.Time(); }
  void SetTime(float seconds) { channel_.SetTime(seconds); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();

  Ref<AudioClip> clip_;
  Ref<AudioMixer> mixer_;
  std::string group_ = "Effects";
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool wasPlaying_ = false;  ///< Playing when disabled: resumes when enabled again.
  AudioChannel channel_;
};

/// Marks where the player hears from. Positional sound is not modelled; the component exists so
/// scenes can carry it.
class AudioListener final : public Behaviour {
 public:
  static float volume;
  static bool pause;
};

}  // namespace engine
