#include "engine/audio/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_file_info.h"
#include "engine/core/log.h"

namespace engine {

struct Sound::Data {
  std::string name;
  AudioFileInfo info;
  std::vector<std::uint8_t> encoded;  ///< The file, kept to decode when a device opens; empty for samples.
  std::shared_ptr<const PcmData> pcm;
  bool decodeFailed = false;
};

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// SDL_mixer converts the file to the device's shape and rate, interleaved 16-bit stereo. A mono file comes back with
// the same sample in both channels, and keeps one: the mix reads a mono clip into both, at half the memory.
std::shared_ptr<const PcmData> Decode(const std::vector<std::uint8_t>& bytes, int fileChannels, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk) {
    error = Mix_GetError();
    return nullptr;
  }
  auto pcm = std::make_shared<PcmData>();
  const int deviceChannels = AudioDevice::Channels();
  pcm->channels = fileChannels == 1 ? 1 : deviceChannels;
  pcm->frequency = AudioDevice::Frequency();
  size_t count = chunk->alen / sizeof(std::int16_t);
  auto* samples = reinterpret_cast<std::int16_t*>(chunk->abuf);
  if (pcm->channels != deviceChannels) {
    // One channel is gathered into the front of the decoded block, which then gives back the rest before the copy
    // is made: a piece of music is decoded without three times its size in memory at once.
    count /= static_cast<size_t>(deviceChannels);
    for (size_t i = 0; i < count; ++i) samples[i] = samples[i * static_cast<size_t>(deviceChannels)];
    if (chunk->allocated != 0 && count > 0) {
      if (void* smaller = SDL_realloc(chunk->abuf, count * sizeof(std::int16_t))) {
        chunk->abuf = static_cast<Uint8*>(smaller);
        samples = reinterpret_cast<std::int16_t*>(smaller);
      }
    }
  }
  pcm->samples.assign(samples, samples + count);
  Mix_FreeChunk(chunk);
  return pcm;
}

}  // namespace

Sound Sound::Load(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    SetError(error, fmt::format("cannot open {}", path));
    return {};
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string reason;
  Sound clip = FromMemory(std::filesystem::path(path).stem().string(), std::move(bytes), &reason);
  if (!clip) SetError(error, fmt::format("{}: {}", path, reason));
  return clip;
}

Sound Sound::FromMemory(std::string name, std::vector<std::uint8_t> bytes, std::string* error) {
  std::string reason;
  AudioFileInfo info = ReadAudioFileInfo(bytes, reason);
  if (info.format == AudioFileFormat::Unknown) {
    SetError(error, std::move(reason));
    return {};
  }
  Sound clip;
  clip.data = std::make_shared<Data>();
  clip.data->name = std::move(name);
  clip.data->info = info;
  clip.data->encoded = std::move(bytes);
  if (AudioDevice::Output() == AudioOutput::Device) clip.Pcm();
  return clip;
}

Sound Sound::FromSamples(std::string name, std::span<const float> samples, int channels, int frequency) {
  if (channels < 1 || channels > 2 || frequency < 1 || samples.size() % channels != 0) return {};
  auto pcm = std::make_shared<PcmData>();
  pcm->channels = channels;
  pcm->frequency = frequency;
  pcm->samples.resize(samples.size());
  std::transform(samples.begin(), samples.end(), pcm->samples.begin(), PcmData::FromFloat);
  Sound clip;
  clip.data = std::make_shared<Data>();
  clip.data->name = std::move(name);
  clip.data->info = {AudioFileFormat::Unknown, channels, frequency, pcm->Frames()};
  clip.data->pcm = std::move(pcm);
  return clip;
}

const std::string& Sound::Name() const {
  static const std::string kNone;
  return data ? data->name : kNone;
}

float Sound::Length() const {
  if (!data || data->info.frequency <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(data->info.frames) / data->info.frequency);
}

std::int64_t Sound::Samples() const { return data ? data->info.frames : 0; }
int Sound::Channels() const { return data ? data->info.channels : 0; }
int Sound::Frequency() const { return data ? data->info.frequency : 0; }

std::shared_ptr<const PcmData> Sound::Pcm() const {
  if (!data) return nullptr;
  if (data->pcm || data->encoded.empty()) return data->pcm;
  if (AudioDevice::Output() != AudioOutput::Device || data->decodeFailed) return nullptr;
  std::string error;
  data->pcm = Decode(data->encoded, data->info.channels, error);
  if (!data->pcm) {
    data->decodeFailed = true;
    Debug::LogError(fmt::format("audio: cannot decode '{}': {}", data->name, error));
  } else {
    data->encoded = {};  // the samples play at any device rate, so the file is not needed again
  }
  return data->pcm;
}

}  // namespace engine
