// Clips know their shape from the file alone, with no sound device open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound.h"

namespace engine {
namespace {

// Fixtures made with sox (sine tones) and `oggenc -s 1`.
std::string Fixture(const char* name) { return std::string(FALLWISE_SOURCE_DIR "/tests/fixtures/audio/") + name; }

// Builds a silent 16-bit PCM WAV in memory: a 44-byte header, then frames * channels * 2 bytes of
// zeros. MakeWav(1, 16000, 4000) has 8000 data bytes and is 8044 bytes long.
std::vector<std::uint8_t> MakeWav(int channels, int frequency, int frames) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i]));
  };
  // WAV numbers are little-endian; shifting the bytes out one by one gives that order on any host.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(v & 0xff);
    out.push_back(v >> 8);
  };
  text("RIFF");
  // The RIFF size leaves out its own 8-byte chunk head, hence 36 and not 44.
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(frequency));
  u32(static_cast<std::uint32_t>(frequency * channels * 2));
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  text("data");
  u32(dataBytes);
  out.resize(out.size() + dataBytes, 0);
  return out;
}

TEST(SoundTest, FilesGiveTheirShapeWithNoDevice) {
  // An open device would let Pcm() decode, so the null check below depends on this.
  ASSERT_EQ(AudioDevice::Output(), AudioOutput::Closed);
  struct Case {
    const char* file;
    int channels;
    int frequency;
    std::int64_t samples;
  };
  for (const Case& c : {Case{"tone_mono_22050.ogg", 1, 22050, 5512}, Case{"tone_stereo_44100.ogg", 2, 44100, 22050},
                        Case{"tone_stereo_8000.wav", 2, 8000, 2400}}) {
    SCOPED_TRACE(c.file);
    std::string error;
    Sound clip = Sound::Load(Fixture(c.file), &error);
    ASSERT_TRUE(clip) << error;
    // Both extensions have four characters with the dot, so cutting four gives the clip's name.
    EXPECT_EQ(clip.Name(), std::string(c.file).substr(0, std::strlen(c.file) - 4));
    EXPECT_EQ(clip.Channels(), c.channels);
    EXPECT_EQ(clip.Frequency(), c.frequency);
    EXPECT_EQ(clip.Samples(), c.samples);
    EXPECT_FLOAT_EQ(clip.Length(), static_cast<float>(c.samples) / c.frequency);
    EXPECT_EQ(clip.Pcm(), nullptr);  // nothing decoded while no device is open
  }
}

TEST(SoundTest, WavFromMemory) {
  Sound clip = Sound::FromMemory("beep", MakeWav(1, 16000, 4000));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip.Name(), "beep");
  EXPECT_FLOAT_EQ(clip.Length(), 0.25f);
  EXPECT_EQ(clip.Channels(), 1);
}

TEST(SoundTest, BadDataGivesNoClipAndAReason) {
  // The first page of a real file: a good Vorbis header, then nothing.
  std::vector<std::uint8_t> ogg(64);
  std::ifstream(Fixture("tone_mono_22050.ogg"), std::ios::binary).read(reinterpret_cast<char*>(ogg.data()), 64);
  std::vector<std::uint8_t> opus = ogg;
  // The first packet starts at byte 28, after a 27-byte page header and one entry of the segment
  // table. Overwriting its start makes the same page announce Opus.
  std::memcpy(opus.data() + 28, "OpusHead", 8);
  std::vector<std::uint8_t> wav = MakeWav(2, 8000, 10);
  wav.resize(30);  // cut inside the format chunk
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // A fragment the error must contain, so data refused on the wrong grounds fails the test too.
    const char* reason;
  };
  for (const Case& c :
       {Case{"empty", {}, "empty"}, Case{"text", {'h', 'e', 'l', 'l', 'o'}, "not an Ogg Vorbis or WAV"},
        Case{"Ogg with no end page", ogg, "length"}, Case{"Ogg Opus", opus, "Opus"}, Case{"cut WAV", wav, "WAV"}}) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(Sound::FromMemory("bad", c.bytes, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(Sound::Load(Fixture("missing.ogg"), &error));
  EXPECT_NE(error.find("missing.ogg"), std::string::npos) << error;
}

TEST(SoundTest, SamplesMakeAClipOnlyInAValidShape) {
  Sound clip = Sound::FromSamples("click", std::vector<float>(960, 0.25f), 2, 48000);
  ASSERT_TRUE(clip);
  // Samples() counts frames: 960 interleaved values in two channels are 480, and at 48000 Hz they
  // last 0.01 s.
  EXPECT_EQ(clip.Samples(), 480);
  EXPECT_FLOAT_EQ(clip.Length(), 0.01f);
  // Unlike a clip from a file, one made from samples has its PCM with no device open.
  ASSERT_NE(clip.Pcm(), nullptr);
  // Kept to 16 bits, within half a step of what was given; beyond full scale they are clipped.
  const std::vector<float> given{0.0f, 0.5f, -0.25f, 1.0f, -1.0f, 1.5f, -3.0f, 0.333f};
  auto pcm = Sound::FromSamples("shape", given, 1, 48000).Pcm();
  ASSERT_NE(pcm, nullptr);
  ASSERT_EQ(pcm->samples.size(), given.size());
  // The extra 1e-6 allows for float rounding on top of the half step. 1.5 is expected back as 1
  // and -3 as -1.
  for (size_t i = 0; i < given.size(); ++i)
    EXPECT_NEAR(pcm->Sample(i), std::clamp(given[i], -1.0f, 1.0f), 0.5f / PcmData::kFullScale + 1e-6f) << given[i];
  // Three values do not fill whole stereo frames; six channels are refused although the values
  // divide evenly; a rate of zero would leave the length undefined.
  EXPECT_FALSE(Sound::FromSamples("odd", std::vector<float>(3), 2, 48000));
  EXPECT_FALSE(Sound::FromSamples("surround", std::vector<float>(6), 6, 48000));
  EXPECT_FALSE(Sound::FromSamples("no rate", std::vector<float>(2), 1, 0));
}

}  // namespace
}  // namespace engine
