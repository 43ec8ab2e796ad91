// The ambient effects on the engine's clock: the sky's swing between two colours, the light's pulse, the sine bob
// and the screen fader's alpha.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/assets/content.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "screens/ambient/background_color_cycler.h"
#include "screens/ambient/floating_bob.h"
#include "screens/ambient/light_pulse.h"
#include "screens/ambient/screen_fader.h"

namespace screens {
namespace {

using engine::Color;
using engine::GameObject;

class AmbientTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::World::Get().Reset(); }
  void TearDown() override { engine::World::Get().Reset(); }
  /// Steps the world until `seconds` of game time have passed since the reset.
  void RunTo(double seconds) {
    while (engine::Time::time() < seconds - 1e-4) engine::World::Get().Step(0.01);
  }
};

TEST_F(AmbientTest, TheSkySwingsToTheSecondColourAndBackAtItsSpeed) {
  GameObject& sky = GameObject::Create("Sky");
  engine::Camera& camera = sky.AddComponent<engine::Camera>();
  BackgroundColorCycler& cycler = sky.AddComponent<BackgroundColorCycler>();
  cycler.colorA = Color(0.2f, 0.4f, 0.6f, 1);
  cycler.colorB = Color(1, 0.8f, 0.6f, 1);
  cycler.targetCamera = &camera;
  cycler.cycleSpeed = 1;
  RunTo(1);
  EXPECT_EQ(camera.backgroundColor, cycler.colorB);
  RunTo(2);
  EXPECT_EQ(camera.backgroundColor, cycler.colorA);
  cycler.cycleSpeed = 0;  // standing still: the first colour
  RunTo(2.5);
  EXPECT_EQ(camera.backgroundColor, cycler.colorA);
}

TEST_F(AmbientTest, ABobSwingsItsAmplitudeAboutItsStartHeightLeavingXAndZ) {
  GameObject& piece = GameObject::Create("Piece");
  piece.transform().SetPosition({4, 2, -1});
  FloatingBob& bob = piece.AddComponent<FloatingBob>();
  float low = 100, high = -100;
  // One period of the defaults is 2π seconds.
  for (int i = 0; i < 700; ++i) {
    engine::World::Get().Step(0.01);
    const engine::Vector3 at = piece.transform().position();
    EXPECT_EQ(at.x, 4);
    EXPECT_EQ(at.z, -1);
    low = std::fmin(low, at.y);
    high = std::fmax(high, at.y);
  }
  EXPECT_EQ(bob.baseY, 2);
  EXPECT_NEAR(high, 12, 0.01f);
  EXPECT_NEAR(low, -8, 0.01f);
}

LightPulse& AddPulse(float intensity) {
  GameObject& lamp = GameObject::Create("Lamp");
  engine::Light& light = lamp.AddComponent<engine::Light>();
  light.intensity = intensity;
  LightPulse& pulse = lamp.AddComponent<LightPulse>();
  pulse.targetLight = &light;
  pulse.pulseSpeed = 1;
  pulse.minIntensity = 0.5f;
  pulse.maxIntensity = 1.5f;
  return pulse;
}

TEST_F(AmbientTest, APulseFromBetweenItsLimitsFallsFirstAndTurnsAtEachLimit) {
  LightPulse& pulse = AddPulse(1);
  pulse.pulsing = true;
  EXPECT_EQ(pulse.direction, -1);
  engine::Light& light = *pulse.targetLight;
  // Falling from 1 at one a second, it turns at 0.5 after half a second, reaches 1.5 a second later and turns back.
  float low = 100, high = -100;
  double turnedUp = -1, turnedDown = -1;
  int previous = pulse.direction;
  while (engine::Time::time() < 2.2) {
    engine::World::Get().Step(0.01);
    low = std::fmin(low, light.intensity);
    high = std::fmax(high, light.intensity);
    if (pulse.direction != previous) (pulse.direction > 0 ? turnedUp : turnedDown) = engine::Time::time();
    previous = pulse.direction;
  }
  EXPECT_NEAR(turnedUp, 0.51, 0.025);
  EXPECT_NEAR(turnedDown, 1.52, 0.025);
  // It steps past a limit by at most one frame's change before it turns.
  EXPECT_GE(low, 0.49f - 1e-4f);
  EXPECT_LE(low, 0.5f);
  EXPECT_GE(high, 1.5f);
  EXPECT_LE(high, 1.51f + 1e-4f);
  EXPECT_NEAR(light.intensity, 0.82f, 0.03f);  // falling again for about 0.7 s
}

TEST_F(AmbientTest, APulseTurnsOnlyAtItsLimitsAndKeepsItsWayBetweenThem) {
  struct Case {
    float intensity;
    int direction;
    int after;  ///< The direction after one step.
  };
  const Case cases[] = {
      {1, 1, 1},     {1, -1, -1},    // between the limits the way it goes is kept
      {1.5f, 1, -1}, {0.5f, -1, 1},  // at a limit it turns
      {3, 1, -1},    {0, -1, 1},     // beyond one it heads back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.intensity << " going " << c.direction);
    LightPulse& pulse = AddPulse(c.intensity);
    pulse.pulsing = true;
    pulse.direction = c.direction;
    engine::World::Get().Step(0.1);
    EXPECT_EQ(pulse.direction, c.after);
    EXPECT_NEAR(pulse.targetLight->intensity, c.intensity + 0.1f * static_cast<float>(c.after), 1e-5f);
    engine::Destroy(&pulse.gameObject());
  }
}

TEST_F(AmbientTest, APulseThatIsNotPulsingHoldsItsLightStill) {
  LightPulse& pulse = AddPulse(1.5f);
  RunTo(0.5);
  EXPECT_EQ(pulse.targetLight->intensity, 1.5f);
  EXPECT_EQ(pulse.direction, -1);
  pulse.pulsing = true;
  RunTo(0.75);
  const float reached = pulse.targetLight->intensity;
  EXPECT_NEAR(reached, 1.25f, 0.011f);
  pulse.pulsing = false;
  RunTo(1.5);
  EXPECT_EQ(pulse.targetLight->intensity, reached);
}

TEST_F(AmbientTest, TheFaderStartsCoveredAndStillAndStepsAtBothGuiEventsOfAFrame) {
  ScreenFader& fader = GameObject::Create("Fader").AddComponent<ScreenFader>();
  RunTo(1);
  EXPECT_EQ(fader.alpha, 1);
  EXPECT_TRUE(fader.IsFadeComplete(false));
  EXPECT_FALSE(fader.IsFadeComplete(true));

  fader.SetFade(-1, 0.5f);
  engine::World::Get().Step(0.1);  // a layout and a repaint event, 0.05 each
  EXPECT_NEAR(fader.alpha, 0.9f, 1e-6f);
  EXPECT_FALSE(fader.IsFadeComplete(false));
  // Toward clear: not complete until the clamp lands it on exactly 0, where it stays.
  int frames = 1;
  while (!fader.IsFadeComplete(true) && frames < 100) {
    EXPECT_GT(fader.alpha, 0);
    engine::World::Get().Step(0.1);
    ++frames;
  }
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 11);
  engine::World::Get().Step(0.1);
  EXPECT_EQ(fader.alpha, 0);

  // And back to covered, faster.
  fader.SetFade(1, 2);
  engine::World::Get().Step(0.1);
  EXPECT_NEAR(fader.alpha, 0.4f, 1e-6f);
  RunTo(engine::Time::time() + 0.3);
  EXPECT_TRUE(fader.IsFadeComplete(false));
  EXPECT_EQ(fader.alpha, 1);
}

TEST_F(AmbientTest, TheFaderLoadsItsTextureFromTheFadesFolder) {
  engine::RegisterEngineTypes();
  engine::Content::SetRoot(std::filesystem::path(FALLWISE_SOURCE_DIR) / "content");
  ScreenFader& fader = GameObject::Create("Fader").AddComponent<ScreenFader>();
  fader.LoadTexture("night");
  ASSERT_NE(fader.fadeTexture.Get(), nullptr);
  EXPECT_GT(fader.fadeTexture->width(), 0);
  fader.LoadTexture("no such fade");
  EXPECT_EQ(fader.fadeTexture.Get(), nullptr);
}

}  // namespace
}  // namespace screens
