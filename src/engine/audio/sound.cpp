#include "engine/audio/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstdio>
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

/// Frames made room for beyond what the rates' ratio gives, for what the resampler rounds up.
constexpr std::int64_t kResamplerSlack = 64;

// The file in memory, read by the Vorbis decoder through these calls.
struct MemoryFile {
  const std::vector<std::uint8_t>* bytes;
  size_t at = 0;
};

size_t ReadMemory(void* into, size_t size, size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  const size_t left = file->bytes->size() - file->at;
  const size_t wanted = size == 0 ? 0 : std::min(count, left / size);
  std::copy_n(file->bytes->data() + file->at, wanted * size, static_cast<std::uint8_t*>(into));
  file->at += wanted * size;
  return wanted;
}

// Ogg Vorbis is decoded straight into the clip's samples, in the file's own channels, and taken to the device's rate
// as it comes: the file's last page gives its length, so the block is made once at its size. Through the mixer
// library a piece of music passed through twice its size again, in the device's two channels, and left that much in
// the heap.
std::shared_ptr<const PcmData> DecodeVorbis(const std::vector<std::uint8_t>& bytes, const AudioFileInfo& shape,
                                            std::string& error) {
  // Read from the front as a stream, so that nothing is searched for in damaged data.
  MemoryFile file{&bytes};
  OggVorbis_File stream;
  const ov_callbacks calls{ReadMemory, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&file, &stream, nullptr, 0, calls) != 0) {
    error = "not a readable Ogg Vorbis stream";
    return nullptr;
  }
  const vorbis_info* info = ov_info(&stream, -1);
  if (info == nullptr || info->channels != shape.channels || shape.channels < 1 || shape.channels > 2) {
    ov_clear(&stream);
    error = "only one or two channels can be mixed";
    return nullptr;
  }
  auto pcm = std::make_shared<PcmData>();
  pcm->channels = shape.channels;
  pcm->frequency = AudioDevice::Frequency();
  const auto fileRate = static_cast<int>(info->rate);
  SDL_AudioStream* resampler = nullptr;
  if (fileRate != pcm->frequency) {
    resampler = SDL_NewAudioStream(AUDIO_S16SYS, pcm->channels, fileRate, AUDIO_S16SYS, pcm->channels, pcm->frequency);
    if (resampler == nullptr) {
      ov_clear(&stream);
      error = SDL_GetError();
      return nullptr;
    }
  }
  const auto frames = static_cast<size_t>(shape.frames * pcm->frequency / fileRate + kResamplerSlack);
  pcm->samples.resize(frames * static_cast<size_t>(pcm->channels));
  size_t done = 0;  // samples written
  auto put = [&](const void* from, int byteCount) {
    const size_t count = static_cast<size_t>(byteCount) / sizeof(std::int16_t);
    if (done + count > pcm->samples.size()) pcm->samples.resize(done + count);
    std::copy_n(static_cast<const std::int16_t*>(from), count, pcm->samples.data() + done);
    done += count;
  };
  std::array<char, 16384> block{};
  std::array<char, 16384> resampled{};
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  int section = 0;
  for (bool reading = true; reading;) {
    const long got = ov_read(&stream, block.data(), static_cast<int>(block.size()), bigEndian, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the data: the decoder goes on after it
    reading = got > 0;             // else the end, or data it cannot read on from: the clip is what came before
    if (!resampler) {
      if (reading) put(block.data(), static_cast<int>(got));
      continue;
    }
    if (reading ? SDL_AudioStreamPut(resampler, block.data(), static_cast<int>(got)) != 0
                : SDL_AudioStreamFlush(resampler) != 0)
      break;
    for (int ready; (ready = SDL_AudioStreamGet(resampler, resampled.data(), static_cast<int>(resampled.size()))) > 0;)
      put(resampled.data(), ready);
  }
  if (resampler) SDL_FreeAudioStream(resampler);
  ov_clear(&stream);
  // Only a clip cut short by damage is worth a copy to give the rest back.
  const bool shortOfItsLength = done < pcm->samples.size() - pcm->samples.size() / 16;
  pcm->samples.resize(done);
  if (shortOfItsLength) pcm->samples.shrink_to_fit();
  return pcm;
}

// Other files go through the mixer library, which converts them to the device's shape and rate, interleaved 16-bit
// stereo. A mono file comes back with the same sample in both channels, and keeps one: the mix reads a mono clip into
// both, at half the memory.
std::shared_ptr<const PcmData> DecodeForDevice(const std::vector<std::uint8_t>& bytes, int fileChannels,
                                               std::string& error) {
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
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  if (pcm->channels != deviceChannels) {
    count /= static_cast<size_t>(deviceChannels);
    pcm->samples.resize(count);
    for (size_t i = 0; i < count; ++i) pcm->samples[i] = samples[i * static_cast<size_t>(deviceChannels)];
  } else {
    pcm->samples.assign(samples, samples + count);
  }
  Mix_FreeChunk(chunk);
  return pcm;
}

std::shared_ptr<const PcmData> Decode(const std::vector<std::uint8_t>& bytes, const AudioFileInfo& info,
                                      std::string& error) {
  if (info.format == AudioFileFormat::OggVorbis) return DecodeVorbis(bytes, info, error);
  return DecodeForDevice(bytes, info.channels, error);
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
  data->pcm = Decode(data->encoded, data->info, error);
  if (!data->pcm) {
    data->decodeFailed = true;
    Debug::LogError(fmt::format("audio: cannot decode '{}': {}", data->name, error));
  } else {
    data->encoded = {};  // the samples play at any device rate, so the file is not needed again
  }
  return data->pcm;
}

}  // namespace engine
