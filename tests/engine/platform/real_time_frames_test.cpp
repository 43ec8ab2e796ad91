// A manual clock kept to the sound device's: each frame returns only once the device has mixed as much sound as
// the frames so far have given the game.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/core/world.h"
#include "engine/platform/runtime.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using fallwise::testing::ScopedEnv;
using fallwise::testing::TempFolder;

TEST(RealTimeFramesTest, EachFrameWaitsForTheDeviceToCatchUp) {
  TempFolder folder;
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv output("SDL_DISKAUDIOFILE", (folder / "mix.raw").string());
  RuntimeSettings settings;
  settings.headless = true;
  settings.realTimeFrames = true;
  settings.dataFolder = folder.Path();
  std::string error;
  auto runtime = Runtime::Create(settings, error);
  ASSERT_NE(runtime, nullptr) << error;
  ASSERT_EQ(AudioDevice::Output(), AudioOutput::Device);
  double given = 0;
  for (double seconds : {0.05, 0.2, 0.01, 0.1}) {
    runtime->Frame(seconds);
    given += seconds;
    EXPECT_GE(AudioDevice::MixedSeconds(), given);
  }
  World::Get().Reset();
  runtime.reset();
  // What the device mixed is what it wrote, but for one buffer of silence that the driver may write as it closes.
  const auto bytes = folder.Read("mix.raw");
  ASSERT_TRUE(bytes.has_value());
  const double written =
      static_cast<double>(bytes->size()) / (sizeof(std::int16_t) * AudioDevice::Channels()) / AudioDevice::Frequency();
  const double buffer = static_cast<double>(AudioSettings{}.bufferFrames) / AudioDevice::Frequency();
  EXPECT_GE(written, AudioDevice::MixedSeconds() - 1e-9);
  EXPECT_LE(written, AudioDevice::MixedSeconds() + buffer + 1e-9);
}

}  // namespace
}  // namespace engine
