#pragma once
// Reads the shape of a sound file (channels, rate, length) without decoding it for a device.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class AudioFileFormat { Unknown, Wav, OggVorbis };

struct AudioFileInfo {
  AudioFileFormat format = AudioFileFormat::Unknown;
  int channels = 0;
  int frequency = 0;        ///< Frames per second.
  std::int64_t frames = 0;  ///< Frames per channel.
};

/// Reads the header of a WAV or Ogg Vorbis file in memory. On failure the format is Unknown and `error`
/// says why.
AudioFileInfo ReadAudioFileInfo(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
