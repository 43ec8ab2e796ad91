/*
 * Drives one main voice and a list of one-shot voices through ids handed out by AudioVoices. The
 * setters store a value first and then push it to the voices still sounding, while Play() and
 * PlayOneShot() start from the stored values, so a setting made in silence holds for the next
 * sound. The paused flag covers the whole channel, main sound and one-shots alike.
 */
#include "engine/audio/audio_channel.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioChannel::~AudioChannel() { Stop(); }

// Finished one-shots are dropped before the walk, so `action` sees no stale one-shot ids. The main
// voice gets scale 1.
void AudioChannel::ForEachVoice(auto&& action) {
  std::erase_if(oneShots, [](const OneShot& s) { return !AudioVoices::IsAlive(s.voice); });
  if (main) action(main, 1.0f);
  for (const OneShot& s : oneShots) action(s.voice, s.scale);
}

void AudioChannel::SetOutput(std::shared_ptr<const AudioMixerGroup> group) {
  output = std::move(group);
  ForEachVoice([&](VoiceId v, float) { AudioVoices::SetGroup(v, output); });
}

void AudioChannel::SetVolume(float value) {
  volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  // The scale is applied again on top of the new volume: at volume 0.5 a one-shot with scale 0.5
  // plays at 0.25.
  ForEachVoice([&](VoiceId v, float scale) { AudioVoices::SetVolume(v, EffectiveVolume() * scale); });
}

void AudioChannel::SetPitch(float value) {
  pitch = std::isnan(value) ? 1.0f : std::clamp(value, AudioVoices::kMinPitch, AudioVoices::kMaxPitch);
  ForEachVoice([&](VoiceId v, float) { AudioVoices::SetPitch(v, pitch); });
}

void AudioChannel::SetLoop(bool value) {
  loop = value;
  AudioVoices::SetLoop(main, loop);
}

void AudioChannel::SetMute(bool value) {
  mute = value;
  ForEachVoice([&](VoiceId v, float scale) { AudioVoices::SetVolume(v, EffectiveVolume() * scale); });
}

void AudioChannel::Play() {
  AudioVoices::Stop(main);
  // Cleared before UnPause(), which would otherwise reach the voice just stopped. Unpausing here
  // also resumes one-shots that were held.
  main = {};
  if (paused) UnPause();
  main = AudioVoices::Play(clip, {EffectiveVolume(), pitch, loop, startTime, output});
  // A start time serves one Play(): after SetTime(2.5) the first starts at 2.5 s, the next at 0.
  startTime = 0.0f;
}

void AudioChannel::Stop() {
  ForEachVoice([](VoiceId v, float) { AudioVoices::Stop(v); });
  main = {};
  oneShots.clear();
  paused = false;
}

void AudioChannel::Pause() {
  paused = true;
  ForEachVoice([](VoiceId v, float) { AudioVoices::SetPaused(v, true); });
}

void AudioChannel::UnPause() {
  paused = false;
  ForEachVoice([](VoiceId v, float) { AudioVoices::SetPaused(v, false); });
}

void AudioChannel::PlayOneShot(const Sound& other, float volumeScale) {
  const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
  VoiceId voice = AudioVoices::Play(other, {EffectiveVolume() * scale, pitch, false, 0.0f, output});
  if (!voice) return;
  if (paused) AudioVoices::SetPaused(voice, true);
  std::erase_if(oneShots, [](const OneShot& s) { return !AudioVoices::IsAlive(s.voice); });
  // The scale is kept without the volume, so a one-shot started while muted gets its right level
  // on unmute.
  oneShots.push_back({voice, scale});
}

bool AudioChannel::IsPlaying() const { return AudioVoices::IsPlaying(main); }

float AudioChannel::Time() const { return AudioVoices::IsAlive(main) ? AudioVoices::Time(main) : startTime; }

void AudioChannel::SetTime(float seconds) {
  if (std::isnan(seconds)) return;
  if (AudioVoices::IsAlive(main)) {
    AudioVoices::SetTime(main, seconds);
  } else {
    startTime = std::clamp(seconds, 0.0f, clip.Length());
  }
}

}  // namespace engine
