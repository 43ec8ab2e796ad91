// The device in its three states. Voices keep time with the game clock while no device mixes them, so
// those checks step the clock by hand; the disk driver captures a real mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using fallwise::testing::ScopedEnv;
using fallwise::testing::TempFolder;

constexpr float kInf = std::numeric_limits<float>::infinity();

std::string Fixture(const char* name) { return std::string(FALLWISE_SOURCE_DIR "/tests/fixtures/audio/") + name; }

// A mono sine of amplitude 0.5 at the mix rate, so a capture at 0 dB peaks at 0.5.
Sound Tone(float seconds) {
  const int rate = AudioSettings{}.frequency;
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 480.0 * static_cast<double>(i) / rate));
  }
  return Sound::FromSamples("tone", std::move(samples), 1, rate);
}

class AudioDeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { AudioDevice::Close(); }
};

TEST_F(AudioDeviceTest, FailingDriverLogsOneLineAndRunsSilent) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  const int warnings = Debug::WarningCount();
  const int errors = Debug::ErrorCount();
  {
    fallwise::testing::ExpectLog expect("running silent");
    EXPECT_FALSE(AudioDevice::Open());
  }
  EXPECT_EQ(AudioDevice::Output(), AudioOutput::Silent);
  EXPECT_TRUE(AudioDevice::DriverName().empty());

  std::string error;
  Sound clip = Sound::Load(Fixture("tone_mono_22050.ogg"), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FLOAT_EQ(clip.Length(), 5512.0f / 22050.0f);
  AudioMixer mixer;
  AudioChannel channel;
  channel.clip = clip;
  channel.SetOutput(mixer.FindGroup("Music"));
  channel.Play();
  channel.PlayOneShot(Tone(0.1f));
  EXPECT_TRUE(channel.IsPlaying());
  AudioDevice::Update(0.1f);
  EXPECT_NEAR(channel.Time(), 0.1f, 1e-4f);
  AudioDevice::Update(1.0f);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(AudioVoices::AliveCount(), 0);

  EXPECT_EQ(Debug::WarningCount() - warnings, 1);
  EXPECT_EQ(Debug::ErrorCount() - errors, 0);
}

TEST_F(AudioDeviceTest, DummyDriverIsSilentWithoutAWarning) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  EXPECT_FALSE(AudioDevice::Open());
  EXPECT_EQ(AudioDevice::Output(), AudioOutput::Silent);
}

// With no device, time moves only with Update(), so these are exact.
TEST_F(AudioDeviceTest, VoicesFollowTheGameClock) {
  const Sound clip = Sound::FromSamples("quarter", std::vector<float>(12000), 1, 48000);  // 0.25 s
  AudioChannel channel;
  channel.clip = clip;

  channel.Play();
  AudioDevice::Update(0.1f);
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_NEAR(channel.Time(), 0.1f, 1e-5f);
  AudioDevice::Update(0.2f);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(channel.Time(), 0.0f);

  channel.SetLoop(true);
  channel.Play();
  AudioDevice::Update(0.3f);
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_NEAR(channel.Time(), 0.05f, 1e-5f);

  channel.Pause();
  AudioDevice::Update(0.1f);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_NEAR(channel.Time(), 0.05f, 1e-5f);
  channel.UnPause();
  EXPECT_TRUE(channel.IsPlaying());

  channel.SetPitch(2.0f);
  channel.SetTime(0.2f);
  AudioDevice::Update(0.01f);
  EXPECT_NEAR(channel.Time(), 0.22f, 1e-5f);
  channel.SetPitch(1.0f);

  // A one-shot leaves the main sound's state alone and stops with it.
  channel.PlayOneShot(clip, 0.5f);
  EXPECT_EQ(AudioVoices::AliveCount(), 2);
  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(AudioVoices::AliveCount(), 0);

  // A time set while stopped is where the next play starts.
  channel.SetLoop(false);
  channel.SetTime(0.2f);
  channel.Play();
  AudioDevice::Update(0.04f);
  EXPECT_NEAR(channel.Time(), 0.24f, 1e-5f);
  AudioDevice::Update(0.02f);
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioDeviceTest, EmptyChannelAndStaleVoicesAreHarmless) {
  AudioChannel channel;
  channel.Play();
  channel.PlayOneShot(Sound());
  channel.Pause();
  channel.SetTime(3.0f);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(channel.Time(), 0.0f);
  const VoiceId stale{3, 12345};
  AudioVoices::Stop(stale);
  AudioVoices::SetTime(stale, 1.0f);
  EXPECT_FALSE(AudioVoices::IsAlive(stale));
  EXPECT_EQ(AudioVoices::Time(stale), 0.0f);
}

// Plays a tone through the Music group at `decibels` into the disk driver's file; returns the peak sample.
float CapturePeak(const TempFolder& folder, float decibels) {
  const std::string file = (folder / "mix.raw").string();
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv output("SDL_DISKAUDIOFILE", file);
  if (!AudioDevice::Open()) {
    ADD_FAILURE() << "the disk driver did not open";
    return -1.0f;
  }
  AudioMixer mixer;
  mixer.SetFloat(AudioMixer::kMusicVolume, decibels);
  AudioChannel channel;
  channel.SetOutput(mixer.FindGroup("Music"));
  channel.clip = Tone(0.1f);
  channel.Play();
  // The device's thread plays the tone through; the wait ends when it has, the limit only guards a hang.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (channel.IsPlaying() && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(channel.IsPlaying());
  AudioDevice::Close();  // finishes the file

  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> samples;
  std::int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  EXPECT_GE(samples.size(), 2u * 4800u);  // at least the whole tone, in stereo
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return static_cast<float>(peak) / PcmData::kFullScale;
}

TEST_F(AudioDeviceTest, DiskCaptureFollowsTheMusicVolume) {
  TempFolder folder;
  struct Case {
    float decibels;
    float peak;
  };
  for (const Case& c : {Case{-kInf, 0.0f}, Case{0.0f, 0.5f}, Case{-6.0206f, 0.25f}}) {
    SCOPED_TRACE(c.decibels);
    EXPECT_NEAR(CapturePeak(folder, c.decibels), c.peak, 1e-4f);
  }
}

TEST_F(AudioDeviceTest, OpenDeviceDecodesFilesForTheMix) {
  TempFolder folder;
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv output("SDL_DISKAUDIOFILE", (folder / "mix.raw").string());
  ASSERT_TRUE(AudioDevice::Open());
  EXPECT_EQ(AudioDevice::DriverName(), "disk");
  for (const char* name : {"tone_mono_22050.ogg", "tone_stereo_8000.wav"}) {
    SCOPED_TRACE(name);
    Sound clip = Sound::Load(Fixture(name));
    ASSERT_TRUE(clip);
    auto pcm = clip.Pcm();
    ASSERT_NE(pcm, nullptr);
    EXPECT_EQ(pcm->channels, clip.Channels());  // a mono file is kept mono, and mixed into both channels
    EXPECT_EQ(pcm->frequency, AudioDevice::Frequency());
    EXPECT_NEAR(static_cast<double>(pcm->Frames()) / pcm->frequency, clip.Length(),
                1e-3);  // resampling may trim a few frames
    float peak = 0.0f;
    for (size_t i = 0; i < pcm->samples.size(); ++i) peak = std::max(peak, std::abs(pcm->Sample(i)));
    EXPECT_GT(peak, 0.5f);  // the fixtures are loud tones
  }
}

TEST_F(AudioDeviceTest, DamagedVorbisDataDecodesWhatCanBeReadOrSaysWhy) {
  TempFolder folder;
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv output("SDL_DISKAUDIOFILE", (folder / "mix.raw").string());
  ASSERT_TRUE(AudioDevice::Open());
  // A piece of many pages. Damage is put in the body of a page, after its header, and never on the last page,
  // where the length is read.
  std::ifstream in(FALLWISE_SOURCE_DIR "/content/audio/music/menu.ogg", std::ios::binary);
  const std::vector<std::uint8_t> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<size_t> pages;
  for (size_t i = 0; i + 4 <= whole.size(); ++i)
    if (std::equal(whole.begin() + static_cast<std::ptrdiff_t>(i), whole.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                   "OggS"))
      pages.push_back(i);
  ASSERT_GT(pages.size(), 6u);
  auto noisy = [&](size_t page, size_t length) {
    std::vector<std::uint8_t> bytes = whole;
    const size_t body = pages[page] + 27 + whole[pages[page] + 26];
    for (size_t i = body; i < std::min(body + length, pages[page + 1]); i += 3)
      bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return Sound::FromMemory("damaged", bytes);
  };
  const Sound full = Sound::FromMemory("whole", whole);
  ASSERT_NE(full.Pcm(), nullptr);

  const Sound middle = noisy(pages.size() / 2, 200);
  ASSERT_TRUE(middle);
  auto pcm = middle.Pcm();
  ASSERT_NE(pcm, nullptr);  // the decoder goes on after the page it cannot read
  EXPECT_GT(pcm->Frames(), full.Pcm()->Frames() * 3 / 4);
  EXPECT_LT(pcm->Frames(), full.Pcm()->Frames());

  fallwise::testing::ExpectLog reason("audio: cannot decode 'damaged'");
  const Sound setup = noisy(1, 400);  // the codebooks, without which nothing can be decoded
  ASSERT_TRUE(setup);
  EXPECT_EQ(setup.Pcm(), nullptr);
}

}  // namespace
}  // namespace engine
