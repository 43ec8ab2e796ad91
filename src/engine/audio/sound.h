#pragma once
// Sounds: loaded from Ogg Vorbis or WAV files, from memory, or made from samples.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Decoded sound ready for mixing, 16 bits a sample: what the files hold, at half the memory of floats.
struct PcmData {
  std::vector<std::int16_t> samples;  ///< Interleaved by channel.
  int channels = 0;                   ///< 1 or 2.
  int frequency = 0;                  ///< Frames per second.

  std::int64_t Frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
  /// The sample at `index` of the interleaved data, -1..1.
  float Sample(std::size_t index) const { return static_cast<float>(samples[index]) / kFullScale; }
  /// A sample of -1..1 in 16 bits, rounded; beyond full scale it is clipped.
  static std::int16_t FromFloat(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * kFullScale));
  }
  static constexpr float kFullScale = 32767.0f;
};

/// A sound. Copies share one set of data; a default-constructed clip is "no clip". Length, channels and
/// frequency come from the file itself, so they are right with no sound device. The samples are decoded for
/// the device when it is open, at load or on first play.
class Sound {
 public:
  Sound() = default;

  /// Loads a file; the clip's name is the file name without its extension. On failure returns no clip and,
  /// if given, fills `error`.
  static Sound Load(const std::string& path, std::string* error = nullptr);
  static Sound FromMemory(std::string name, std::vector<std::uint8_t> bytes, std::string* error = nullptr);
  /// A clip of interleaved samples (1 or 2 channels), -1..1 (beyond it they are clipped); no clip if the shape is
  /// wrong.
  static Sound FromSamples(std::string name, std::span<const float> samples, int channels, int frequency);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sound& other) const { return data == other.data; }

  const std::string& Name() const;
  float Length() const;          ///< Seconds.
  std::int64_t Samples() const;  ///< Frames per channel.
  int Channels() const;
  int Frequency() const;  ///< Frames per second in the file.

  /// Samples to mix, decoded on first use while a device is open. Null before that, or when the data cannot
  /// be decoded (logged once). A clip made from samples always has them.
  std::shared_ptr<const PcmData> Pcm() const;

 private:
  struct Data;
  std::shared_ptr<Data> data;
};

}  // namespace engine
