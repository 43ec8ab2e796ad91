/*
 * Keeps a fixed table of voices behind one mutex and mixes them or moves them on. Play fills a
 * free or ended slot and returns its index with a fresh generation; the later calls look that pair
 * up, so a stale handle does nothing. Mix and Advance both move positions through Step, which also
 * wraps loops and marks the end. An ended voice keeps its slot and samples until Reclaim clears it
 * or another Play takes it.
 */
#include "engine/audio/audio_voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// One slot. The main thread starts and frees slots; the device's thread moves positions on and marks the end
// of one-time voices. Both hold the table's lock while they touch a slot.
struct Voice {
  std::uint32_t generation = 0;
  bool alive = false;
  // Set by Stop or by running out. The slot stays alive, so mixing itself never drops a clip or
  // group.
  bool ended = false;
  bool paused = false;
  bool loop = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  double position = 0.0;               ///< Frames of the timeline.
  double length = 0.0;                 ///< Frames of the timeline.
  double rate = 1.0;                   ///< Timeline frames per second: the samples' rate, or the file's while silent.
  std::shared_ptr<const PcmData> pcm;  ///< Null while silent.
  std::shared_ptr<const AudioMixerGroup> group;
};

struct VoiceTable {
  std::mutex mutex;
  std::array<Voice, AudioVoices::kMaxVoices> voices;
  std::uint32_t nextGeneration = 1;
  bool warnedBusy = false;
};

VoiceTable& Table() {
  static VoiceTable table;
  return table;
}

// The caller must hold the table's lock, also while it uses the pointer. Ended voices not yet
// reclaimed are still found, so callers that care must test `ended`.
Voice* Find(VoiceId id) {
  if (!id || id.index >= Table().voices.size()) return nullptr;
  Voice& v = Table().voices[id.index];
  return v.alive && v.generation == id.generation ? &v : nullptr;
}

// NaN is handled first because std::clamp would pass it through. The lower bound keeps playback
// moving forward.
float ClampPitch(float pitch) {
  if (std::isnan(pitch)) return 1.0f;
  return std::clamp(pitch, AudioVoices::kMinPitch, AudioVoices::kMaxPitch);
}

float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

// Moves a voice by `frames` of its timeline; returns false once a one-time voice has run out.
bool Step(Voice& v, double frames) {
  v.position += frames;
  if (v.position < v.length) return true;
  if (v.loop && v.length > 0.0) {
    // The remainder carries over, so loops stay in time: length 100, position 98 and a step of 5
    // give 3. It also covers steps longer than the whole clip.
    v.position = std::fmod(v.position, v.length);
    return true;
  }
  v.position = v.length;
  v.ended = true;
  return false;
}

float Sample(const PcmData& pcm, std::int64_t frame, int channel) {
  // Stereo frame 3, channel 1 is sample 7; a mono frame serves both channels.
  return pcm.Sample(static_cast<std::size_t>(pcm.channels == 1 ? frame : frame * 2 + channel));
}

void MixVoice(Voice& v, float* out, int frames, int rate) {
  // Timeline frames per output frame: a 22050 Hz timeline at pitch 2 on a 44100 Hz output steps by
  // 1.0.
  const double step = v.pitch * v.rate / rate;
  const float gain = v.volume * (v.group ? v.group->EffectiveGain() : 1.0f);
  if (!v.pcm || gain == 0.0f) {
    // Nothing is heard, but the position still moves, so the voice is in the right place when its
    // gain rises again.
    Step(v, step * frames);
    return;
  }
  const PcmData& pcm = *v.pcm;
  const auto count = static_cast<std::int64_t>(v.length);
  for (int i = 0; i < frames; ++i) {
    const auto index = static_cast<std::int64_t>(v.position);
    const auto fraction = static_cast<float>(v.position - static_cast<double>(index));
    std::int64_t next = index + 1;
    // The last frame blends into the first when looping, otherwise into silence.
    if (next >= count) next = v.loop ? 0 : -1;
    for (int c = 0; c < 2; ++c) {
      const float a = Sample(pcm, index, c);
      const float b = next >= 0 ? Sample(pcm, next, c) : 0.0f;
      out[i * 2 + c] += gain * (a + (b - a) * fraction);
    }
    if (!Step(v, step)) return;
  }
}

}  // namespace

VoiceId AudioVoices::Play(const Sound& clip, const VoiceStart& start) {
  if (!clip) return {};
  std::shared_ptr<const PcmData> pcm;
  // Fetched before the lock is taken, since the first call may decode the whole clip and would
  // hold up the mix. Null here gives a silent voice that still keeps time.
  if (AudioDevice::Output() == AudioOutput::Device) pcm = clip.Pcm();
  VoiceTable& table = Table();
  // Declared before the guard, so it is destroyed after the guard unlocks.
  std::shared_ptr<const PcmData> released;  // freed outside the lock
  std::lock_guard lock(table.mutex);
  auto slot =
      std::find_if(table.voices.begin(), table.voices.end(), [](const Voice& v) { return !v.alive || v.ended; });
  if (slot == table.voices.end()) {
    if (!table.warnedBusy)
      Debug::LogWarning(fmt::format("audio: all {} voices are busy; sounds are dropped", kMaxVoices));
    table.warnedBusy = true;
    return {};
  }
  Voice& v = *slot;
  released = std::move(v.pcm);
  v = Voice{};
  v.generation = table.nextGeneration++;
  // Generation 0 means no voice, so the counter skips it on wrapping.
  if (table.nextGeneration == 0) table.nextGeneration = 1;
  v.alive = true;
  v.loop = start.loop;
  v.volume = ClampVolume(start.volume);
  v.pitch = ClampPitch(start.pitch);
  // Decoded samples may have another rate than the file. One second of a 22050 Hz file is 44100
  // frames once resampled to 44100 Hz, but 22050 while silent; rate and length must come from the
  // same source.
  if (pcm) {
    v.rate = pcm->frequency;
    v.length = static_cast<double>(pcm->Frames());
  } else {
    v.rate = clip.Frequency();
    v.length = static_cast<double>(clip.Samples());
  }
  v.pcm = std::move(pcm);
  v.group = start.group;
  v.position = std::clamp(static_cast<double>(start.time) * v.rate, 0.0, v.length);
  // A start at or past the end finishes at once, even when looping; the handle returned is still
  // non-zero.
  if (v.position >= v.length) v.ended = true;
  return {static_cast<std::uint32_t>(slot - table.voices.begin()), v.generation};
}

void AudioVoices::Stop(VoiceId voice) {
  std::lock_guard lock(Table().mutex);
  if (Voice* v = Find(voice)) v->ended = true;
}

void AudioVoices::StopAll() {
  std::lock_guard lock(Table().mutex);
  for (Voice& v : Table().voices) v.ended = true;
}

void AudioVoices::SetPaused(VoiceId voice, bool paused) {
  std::lock_guard lock(Table().mutex);
  if (Voice* v = Find(voice)) v->paused = paused;
}

bool AudioVoices::IsPlaying(VoiceId voice) {
  std::lock_guard lock(Table().mutex);
  Voice* v = Find(voice);
  return v && !v->ended && !v->paused;
}

bool AudioVoices::IsAlive(VoiceId voice) {
  std::lock_guard lock(Table().mutex);
  Voice* v = Find(voice);
  return v && !v->ended;
}

float AudioVoices::Time(VoiceId voice) {
  std::lock_guard lock(Table().mutex);
  Voice* v = Find(voice);
  return v && !v->ended ? static_cast<float>(v->position / v->rate) : 0.0f;
}

void AudioVoices::SetTime(VoiceId voice, float seconds) {
  std::lock_guard lock(Table().mutex);
  Voice* v = Find(voice);
  if (!v || v->ended || std::isnan(seconds)) return;
  v->position = std::clamp(static_cast<double>(seconds) * v->rate, 0.0, v->length);
  // A step of zero applies the end rule: a looping voice goes back to 0, a one-time voice ends.
  if (v->position >= v->length) Step(*v, 0.0);
}

void AudioVoices::SetVolume(VoiceId voice, float volume) {
  std::lock_guard lock(Table().mutex);
  if (Voice* v = Find(voice)) v->volume = ClampVolume(volume);
}

void AudioVoices::SetPitch(VoiceId voice, float pitch) {
  std::lock_guard lock(Table().mutex);
  if (Voice* v = Find(voice)) v->pitch = ClampPitch(pitch);
}

void AudioVoices::SetLoop(VoiceId voice, bool loop) {
  std::lock_guard lock(Table().mutex);
  if (Voice* v = Find(voice)) v->loop = loop;
}

void AudioVoices::SetGroup(VoiceId voice, std::shared_ptr<const AudioMixerGroup> group) {
  // The guard below is destroyed first, so the last reference to a group is dropped unlocked.
  std::shared_ptr<const AudioMixerGroup> old;  // released outside the lock
  std::lock_guard lock(Table().mutex);
  if (Voice* v = Find(voice)) {
    old = std::move(v->group);
    v->group = std::move(group);
  }
}

int AudioVoices::AliveCount() {
  std::lock_guard lock(Table().mutex);
  return static_cast<int>(
      std::count_if(Table().voices.begin(), Table().voices.end(), [](const Voice& v) { return v.alive && !v.ended; }));
}

void AudioVoices::Advance(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0.0)) return;
  std::lock_guard lock(Table().mutex);
  for (Voice& v : Table().voices) {
    // Half a second at rate 44100 and pitch 2 moves 44100 frames.
    if (v.alive && !v.ended && !v.paused) Step(v, seconds * v.rate * v.pitch);
  }
}

void AudioVoices::Mix(float* out, int frames, int rate) {
  std::lock_guard lock(Table().mutex);
  for (Voice& v : Table().voices) {
    if (v.alive && !v.ended && !v.paused) MixVoice(v, out, frames, rate);
  }
}

void AudioVoices::Reclaim() {
  std::array<Voice, kMaxVoices> released;  // clips and groups are let go outside the lock
  {
    std::lock_guard lock(Table().mutex);
    for (std::size_t i = 0; i < Table().voices.size(); ++i) {
      Voice& v = Table().voices[i];
      if (v.alive && v.ended) {
        released[i] = std::move(v);
        // Moving leaves the flags set, so without this reset the slot would be reclaimed again on
        // each call.
        v = Voice{};
      }
    }
  }
}

}  // namespace engine
