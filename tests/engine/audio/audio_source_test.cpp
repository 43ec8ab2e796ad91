/*
 * Drives an AudioSource on a world object and moves playback on by calling AudioDevice::Update()
 * by hand. One test follows a sound through start, pause, resume and end; the other gives the
 * source an output group that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::WorldTest;

namespace {
std::string Fixture(const char* name) { return std::string(FALLWISE_SOURCE_DIR) + "/tests/fixtures/audio/" + name; }
}  // namespace

TEST_F(WorldTest, AudioSourcePlaysOnAwakeThroughItsGroupAndStopsAtTheEnd) {
  Sound sound = Sound::Load(Fixture("tone_mono_22050.ogg"));
  ASSERT_TRUE(sound);
  AudioClip clip(sound);
  GameObject& o = GameObject::Create("Speaker");
  // Inactive while it is set up, so the clip and group are in place before activation starts the
  // sound.
  o.SetActive(false);
  auto& source = o.AddComponent<AudioSource>();
  source.SetClip(&clip);
  source.SetOutputGroup("Music");
  o.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  // Disabling pauses, enabling resumes where it was.
  AudioDevice::Update(0.1f);
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.SetEnabled(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1f, 0.02f);
  // Up to 5 s in steps of 0.05 s for a clip of 0.25 s; the bound turns a source that never ends
  // into a failure, not a hang.
  for (int i = 0; i < 100 && source.isPlaying(); ++i) AudioDevice::Update(0.05f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(WorldTest, AudioSourceWithAnUnknownGroupWarnsAndStillPlays) {
  Sound sound = Sound::Load(Fixture("tone_mono_22050.ogg"));
  AudioClip clip(sound);
  GameObject& o = GameObject::Create("Speaker");
  auto& source = o.AddComponent<AudioSource>();
  fallwise::testing::ExpectLog expect("no group 'Nowhere'");
  source.SetOutputGroup("Nowhere");
  source.SetClip(&clip);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}
