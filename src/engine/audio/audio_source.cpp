/*
 * Puts an AudioChannel behind a behaviour with described fields. The fields hold the settings and
 * the channel does the playing: Apply() copies all of them across on Awake, and the setters
 * afterwards update both sides. Enabling resumes a sound that disabling interrupted, or else
 * starts the clip if playOnAwake is set.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace engine {

float AudioListener::volume = 1;
bool AudioListener::pause = false;

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip_)
      .Field("mixer", &AudioSource::mixer_)
      .Field("output", &AudioSource::group_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("mute", &AudioSource::mute_)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

// A sound already playing goes on; the new clip is heard from the next Play().
void AudioSource::SetClip(Ref<AudioClip> clip) {
  clip_ = clip;
  channel_.clip = clip ? clip->sound() : Sound();
}
void AudioSource::SetVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
  channel_.SetVolume(volume_);
}
void AudioSource::SetPitch(float pitch) {
  // The field keeps the pitch as given, while the channel clamps its own copy.
  pitch_ = pitch;
  channel_.SetPitch(pitch);
}
void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  channel_.SetLoop(loop);
}
void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  channel_.SetMute(mute);
}
void AudioSource::SetOutputGroup(std::string group) {
  group_ = std::move(group);
  Apply();
}

// Works from the fields alone, so it can be repeated at will. The group is looked up by name here,
// which is why SetOutputGroup() comes through it.
void AudioSource::Apply() {
  AudioMixer& mixer = mixer_ ? *mixer_ : AudioMixer::Main();
  auto group = mixer.FindGroup(group_);
  if (!group && !group_.empty()) {
    Debug::LogWarning("the mixer has no group '" + group_ + "'; playing through its master", DebugPath());
    group = mixer.FindGroup(AudioMixer::kMaster);
  }
  channel_.SetOutput(group);
  channel_.clip = clip_ ? clip_->sound() : Sound();
  channel_.SetVolume(volume_);
  channel_.SetPitch(pitch_);
  channel_.SetLoop(loop_);
  channel_.SetMute(mute_);
}

void AudioSource::Awake() { Apply(); }

void AudioSource::OnEnable() {
  // A clip interrupted at 3 s goes on from there; without this branch playOnAwake would start it
  // over.
  if (wasPlaying_) {
    channel_.UnPause();
    wasPlaying_ = false;
  } else if (playOnAwake && clip_) {
    Play();
  }
}

void AudioSource::OnDisable() {
  // Must be read before pausing, since a paused channel reports that it is not playing.
  wasPlaying_ = channel_.IsPlaying();
  if (wasPlaying_) channel_.Pause();
}

void AudioSource::Play() {
  // Taken from the field again, which covers a clip_ that was set without SetClip().
  channel_.clip = clip_ ? clip_->sound() : Sound();
  channel_.Play();
}
void AudioSource::Stop() { channel_.Stop(); }
void AudioSource::Pause() { channel_.Pause(); }
void AudioSource::UnPause() { channel_.UnPause(); }
void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  // Leaves the channel's own clip alone, so the main sound plays on underneath.
  channel_.PlayOneShot(clip->sound(), volumeScale);
}

}  // namespace engine
