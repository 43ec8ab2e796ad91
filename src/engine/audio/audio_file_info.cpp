/*
 * Tells the container from its leading bytes and reads channels, rate and length with the matching
 * reader. The Ogg reader takes the first two from the front of the file and the length from its
 * end, while the WAV reader leaves the parsing to SDL. Each fills the result as its last step, so
 * a failure returns a default one with format Unknown and a message in `error`. On success `error`
 * is left as it was.
 */
#include "engine/audio/audio_file_info.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstring>
#include <string_view>

namespace engine {

namespace {

constexpr std::size_t kOggPageHeader = 27;  // bytes before the segment table

std::uint32_t ReadLe32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// The high word is widened before the shift, since shifting a 32-bit value by 32 is undefined.
// Eight 0xFF bytes come out as -1.
std::int64_t ReadLe64(const std::uint8_t* p) {
  return static_cast<std::int64_t>(ReadLe32(p) | std::uint64_t(ReadLe32(p + 4)) << 32);
}

// The bounds test comes first, so text that would run past the end gives false instead of a read
// outside the buffer.
bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text) {
  return at + text.size() <= bytes.size() && std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

// The first page holds the identification packet: type 1, "vorbis", version, channels, rate. The length is
// the granule position (frames decoded so far) of the stream's last page.
AudioFileInfo ReadOggVorbis(std::span<const std::uint8_t> bytes, std::string& error) {
  AudioFileInfo info;
  if (bytes.size() < kOggPageHeader) {
    error = "Ogg file is truncated";
    return info;
  }
  const std::size_t segments = bytes[26];
  // Byte 26 counts the entries of the segment table, one byte each. With one entry the packet
  // starts at 28, and its 30 bytes need a file of at least 58.
  const std::size_t packet = kOggPageHeader + segments;
  const std::uint32_t serial = ReadLe32(bytes.data() + 14);
  if (StartsWith(bytes, packet, "OpusHead")) {
    error = "Ogg Opus is not supported; encode the sound as Ogg Vorbis";
    return info;
  }
  if (packet + 30 > bytes.size() || bytes[packet] != 1 || !StartsWith(bytes, packet + 1, "vorbis")) {
    error = "Ogg file does not start with a Vorbis stream";
    return info;
  }
  const int channels = bytes[packet + 11];
  // A rate too large for int turns negative here and is refused by the check below.
  const auto frequency = static_cast<int>(ReadLe32(bytes.data() + packet + 12));
  if (channels < 1 || frequency < 1) {
    error = "Ogg Vorbis header has no channels or no rate";
    return info;
  }
  std::int64_t frames = -1;
  // Searches backwards, so the first match is the last page. The start leaves room for a whole
  // page header: in 100 bytes the first position tried is 73. Matching the serial number skips
  // pages of other streams in the same file.
  for (std::size_t at = bytes.size() - kOggPageHeader + 1; at-- > 0;) {
    if (StartsWith(bytes, at, "OggS") && bytes[at + 4] == 0 && ReadLe32(bytes.data() + at + 14) == serial) {
      frames = ReadLe64(bytes.data() + at + 6);
      if (frames >= 0) break;  // -1 marks a page on which no packet ends
    }
  }
  if (frames <= 0) {  // the header pages say 0
    error = "Ogg file has no audio page that gives its length (cut short?)";
    return info;
  }
  info = {AudioFileFormat::OggVorbis, channels, frequency, frames};
  return info;
}

AudioFileInfo ReadWav(std::span<const std::uint8_t> bytes, std::string& error) {
  AudioFileInfo info;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close `rw`, on failure as well.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    error = fmt::format("WAV file is unreadable: {}", SDL_GetError());
    return info;
  }
  // Just the byte count and the format are needed from here on.
  SDL_FreeWAV(buffer);
  // For 16-bit stereo this is 16 / 8 * 2 = 4, so 192000 bytes are 48000 frames.
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) {
    error = "WAV file has no channels or no rate";
    return info;
  }
  info = {AudioFileFormat::Wav, spec.channels, spec.freq, static_cast<std::int64_t>(length / frameBytes)};
  return info;
}

}  // namespace

AudioFileInfo ReadAudioFileInfo(std::span<const std::uint8_t> bytes, std::string& error) {
  if (StartsWith(bytes, 0, "OggS")) return ReadOggVorbis(bytes, error);
  // RIFF is a container for other kinds of data too, so the form type at byte 8 must also match.
  if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return ReadWav(bytes, error);
  error = bytes.empty() ? "the file is empty" : "not an Ogg Vorbis or WAV file";
  return {};
}

}  // namespace engine
