/*
 * Checks the arithmetic of the mixer without playing a sound. The conversion between decibels and
 * gain is tested on its own; the group tests then set exposed volumes by name on a fresh
 * AudioMixer and read them back, both as stored decibels and as the gain a group ends up with.
 * Some refusals must also log a line that tells the cause.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_mixer.h"
#include "support/log_guard.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AudioMixerTest, DecibelsMapToGain) {
  struct Case {
    float decibels;
    float gain;
  };
  // Gain is 10^(dB/20), so -20 dB gives 0.1. 35 dB gives the same 10 as 20 dB because the range is
  // capped, and NaN comes out as silence.
  for (const Case& c : {Case{-kInf, 0.0f}, Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f},
                        Case{20.0f, 10.0f}, Case{35.0f, 10.0f}, Case{std::nanf(""), 0.0f}}) {
    SCOPED_TRACE(c.decibels);
    EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-5f);
  }
  // Exact comparisons, since the tolerance above would let a faint leak pass for silence.
  EXPECT_EQ(DecibelsToGain(-kInf), 0.0f);
  EXPECT_EQ(DecibelsToGain(0.0f), 1.0f);
  EXPECT_EQ(GainToDecibels(0.0f), -kInf);
  EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-4f);
  EXPECT_NEAR(GainToDecibels(DecibelsToGain(-13.0f)), -13.0f, 1e-4f);
}

TEST(AudioMixerTest, GameGroupsAndParameters) {
  AudioMixer mixer;
  auto master = mixer.FindGroup("Master");
  auto music = mixer.FindGroup("Music");
  auto effects = mixer.FindGroup("Effects");
  ASSERT_TRUE(master && music && effects);
  EXPECT_EQ(music->Parent(), master);
  EXPECT_EQ(effects->Parent(), master);

  float value = 1.0f;
  ASSERT_TRUE(mixer.GetFloat(AudioMixer::kMusicVolume, value));
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(mixer.SetFloat(AudioMixer::kMusicVolume, -kInf));
  ASSERT_TRUE(mixer.GetFloat(AudioMixer::kMusicVolume, value));
  EXPECT_EQ(value, -kInf);
  EXPECT_EQ(music->EffectiveGain(), 0.0f);
  EXPECT_EQ(effects->EffectiveGain(), 1.0f);

  EXPECT_TRUE(mixer.SetFloat(AudioMixer::kEffectsVolume, 26.0f));
  ASSERT_TRUE(mixer.GetFloat(AudioMixer::kEffectsVolume, value));
  EXPECT_EQ(value, kMaxDecibels);
  // A refused NaN leaves the earlier capped value in place.
  EXPECT_FALSE(mixer.SetFloat(AudioMixer::kEffectsVolume, std::nanf("")));
  ASSERT_TRUE(mixer.GetFloat(AudioMixer::kEffectsVolume, value));
  EXPECT_EQ(value, kMaxDecibels);

  // Gains multiply down the tree.
  EXPECT_TRUE(mixer.SetFloat(AudioMixer::kMasterVolume, -6.0206f));
  EXPECT_TRUE(mixer.SetFloat(AudioMixer::kEffectsVolume, -6.0206f));
  // Half from Effects times half from Master.
  EXPECT_NEAR(effects->EffectiveGain(), 0.25f, 1e-5f);
  // Clearing drops the -inf set earlier, so Music is left with Master's half alone.
  EXPECT_TRUE(mixer.ClearFloat(AudioMixer::kMusicVolume));
  EXPECT_NEAR(music->EffectiveGain(), 0.5f, 1e-5f);
}

TEST(AudioMixerTest, UnknownNamesAreRefused) {
  AudioMixer mixer;
  float value = 3.0f;
  EXPECT_FALSE(mixer.GetFloat("Volume", value));
  // A failed read does not touch the caller's variable.
  EXPECT_EQ(value, 3.0f);
  {
    fallwise::testing::ExpectLog expect("no exposed parameter 'Volume' (exposed: MasterVolume, MusicVolume");
    EXPECT_FALSE(mixer.SetFloat("Volume", 0.0f));
  }
  ASSERT_TRUE(mixer.AddGroup("Voice", "Effects"));
  EXPECT_TRUE(mixer.ExposeVolume("VoiceVolume", "Voice"));
  EXPECT_TRUE(mixer.SetFloat("VoiceVolume", -kInf));
  EXPECT_EQ(mixer.FindGroup("Voice")->EffectiveGain(), 0.0f);
  {
    fallwise::testing::ExpectLog taken("exists already");
    fallwise::testing::ExpectLog missing("no group 'Ambience'");
    EXPECT_FALSE(mixer.AddGroup("Voice", "Master"));
    EXPECT_FALSE(mixer.AddGroup("Wind", "Ambience"));
  }
}

}  // namespace
}  // namespace engine
