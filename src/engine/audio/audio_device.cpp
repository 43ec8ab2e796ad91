/*
 * Owns the connection between SDL's audio callback and AudioVoices, as a small state machine:
 * Closed, Device or Silent. Open() leaves Closed for one of the other two, and Close() returns to
 * it. With a device, MixHook pulls samples from the voices on the device's thread and counts the
 * frames; otherwise Update() moves the voices on by the frame time. Both modes leave freeing
 * finished voices to Update().
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_voices.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"

namespace engine {

namespace {

struct DeviceState {
  AudioOutput output = AudioOutput::Closed;
  int frequency = AudioSettings{}.frequency;
  bool sdlAudio = false;  ///< Whether we started SDL's audio and must stop it.
  std::string driver;
  std::atomic<std::int64_t> mixedFrames{0};  ///< Written by the device's thread.
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

// SDL_mixer's music hook, on the device's thread: the stream is in the mixer's format (16-bit stereo). The voices are
// mixed in floats a block at a time, then clipped to it.
void MixHook(void*, Uint8* stream, int bytes) {
  constexpr int kBlockFrames = 512;
  static thread_local std::array<float, kBlockFrames * 2> block;
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const int frames = bytes / static_cast<int>(sizeof(std::int16_t) * 2);
  for (int done = 0; done < frames; done += kBlockFrames) {
    const int count = std::min(kBlockFrames, frames - done);
    // The block outlives the call and still holds the last mix, so it is cleared first.
    std::fill_n(block.begin(), count * 2, 0.0f);
    AudioVoices::Mix(block.data(), count, State().frequency);
    // transform returns the end of what it wrote, which is where the next block goes.
    out = std::transform(block.begin(), block.begin() + count * 2, out, PcmData::FromFloat);
  }
  State().mixedFrames += frames;
}

// The flag keeps SDL's subsystem count balanced: a second call does not quit audio again.
void ReleaseSdl() {
  if (State().sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  State().sdlAudio = false;
  State().driver.clear();
}

// Returns false so that Open() can hand the result straight back.
bool RunSilent(std::string_view reason) {
  ReleaseSdl();
  State().output = AudioOutput::Silent;
  Debug::LogWarning(fmt::format("audio: no sound device ({}); running silent", reason));
  return false;
}

}  // namespace

bool AudioDevice::Open(const AudioSettings& settings) {
  DeviceState& s = State();
  // A repeated call changes nothing and reports the earlier outcome, even if the settings differ.
  if (s.output != AudioOutput::Closed) return s.output == AudioOutput::Device;
  AudioVoices::StopAll();
  AudioVoices::Reclaim();
  // Rate and frame count are set before the hook is installed, because the device's thread uses
  // both.
  s.frequency = settings.frequency;
  s.mixedFrames = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return RunSilent(SDL_GetError());
  s.sdlAudio = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::string_view(driver) == "dummy") {
    ReleaseSdl();
    s.output = AudioOutput::Silent;
    Debug::Log("audio: the dummy driver discards sound; running silent on the game clock");
    return false;
  }
  // The final 0 allows no format changes, so SDL converts for the hardware and MixHook can count
  // on 16-bit stereo at the requested rate.
  if (Mix_OpenAudioDevice(settings.frequency, AUDIO_S16SYS, Channels(), settings.bufferFrames, nullptr, 0) != 0) {
    return RunSilent(Mix_GetError());
  }
  s.driver = driver ? driver : "";
  s.output = AudioOutput::Device;
  Mix_HookMusic(MixHook, nullptr);
  return true;
}

void AudioDevice::Close() {
  DeviceState& s = State();
  AudioVoices::StopAll();
  if (s.output == AudioOutput::Device) {
    // Teardown runs opposite to Open(): the hook goes first, then the mixer, then SDL's audio.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
  }
  ReleaseSdl();
  s.output = AudioOutput::Closed;
  AudioVoices::Reclaim();
}

AudioOutput AudioDevice::Output() { return State().output; }
const std::string& AudioDevice::DriverName() { return State().driver; }
int AudioDevice::Frequency() { return State().frequency; }
double AudioDevice::MixedSeconds() {
  // For example, 96000 frames at 48000 per second are 2.0 seconds.
  return static_cast<double>(State().mixedFrames.load()) / static_cast<double>(State().frequency);
}

void AudioDevice::Update(float unscaledDeltaTime) {
  // With a device the mixing itself moves the voices on; advancing them here too would count the
  // time twice.
  if (State().output != AudioOutput::Device) AudioVoices::Advance(unscaledDeltaTime);
  AudioVoices::Reclaim();
}

}  // namespace engine
