// The 2D light's glow on a real frame: what it adds at its centre, across its range and beyond, over sprites as
// sorting decides, and as a scene file places it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/content.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine_types.h"
#include "engine/graphics/light.h"
#include "engine/graphics/scene_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::kBlack;
using fallwise::testing::Near;

namespace {

constexpr Color32 kGrey{51, 51, 51, 255};  // 0.2 of full

class LightTest : public fallwise::testing::SceneTest {
 protected:
  Light& AddLight(Vector3 position, Color color, float intensity, float range) {
    GameObject& object = GameObject::Create("Light");
    object.transform().SetPosition(position);
    Light& light = object.AddComponent<Light>();
    light.color = color;
    light.intensity = intensity;
    light.range = range;
    return light;
  }
};

TEST_F(LightTest, TheGlowAddsColourTimesIntensityAndFadesOutAtItsRange) {
  Camera& camera = MakeCamera({0, 0, -10}, Color(0.2f, 0.2f, 0.2f, 1));
  Light& light = AddLight({-1, 2, 0}, Color(1, 0.5f, 0.25f, 1), 0.8f, 2);
  struct Probe {
    float distance;  ///< World units to the right of the light.
    Color32 expected;
  };
  // 0.2 of background plus colour × 0.8 × (1 - (d / 2)²)².
  const Probe probes[] = {
      {0, {255, 153, 102, 255}},
      {1, {166, 108, 80, 255}},   // a falloff of 0.5625
      {1.9f, {53, 52, 51, 255}},  // nearly nothing just inside the range
      {2.1f, kGrey},              // past it, the background alone
  };
  Image frame = Frame();
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.distance);
    EXPECT_TRUE(Near(AtWorld(frame, camera, {-1 + p.distance, 2, 0}), p.expected, 3));
  }
  EXPECT_NEAR(Light::Falloff(1, 2), 0.5625f, 1e-6f);

  // Brighter than 1, the core saturates and the rim gains: at d = 1 the white light adds 2 × 0.5625 of full.
  light.color = Color::white();
  light.intensity = 2;
  frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 2, 0}), Color32(255, 255, 255, 255)));
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0.6f, 2, 0}), Color32(117, 117, 117, 255), 3));  // 0.2 + 2 × 0.1296

  // Nothing is drawn at no intensity, nor with no range; the frame is the background's.
  light.intensity = 0;
  frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {-1, 2, 0}), kGrey));
  EXPECT_EQ(stats().renderers, 0);
  light.intensity = 1;
  light.range = 0;
  frame = Frame();
  EXPECT_EQ(stats().renderers, 0);
}

TEST_F(LightTest, SortingDecidesWhichSpritesTheGlowBrightens) {
  Camera& camera = MakeCamera();
  AddSprite(Solid({100, 0, 0, 255}), {-1, 0, 0}, "Lit");
  SpriteRenderer& above = AddSprite(Solid({0, 100, 0, 255}), {1, 0, 0}, "Above");
  above.sortingOrder = 2;
  Light& light = AddLight({0, 0, 0}, Color(0, 0, 1, 1), 1, 4);
  light.sortingOrder = 1;
  Image frame = Frame();
  // The red square lies under the glow and gains its blue; the green one, sorted above it, covers it.
  const float falloff = Light::Falloff(1, 4);
  EXPECT_TRUE(Near(AtWorld(frame, camera, {-1, 0, 0}),
                   Color32(100, 0, static_cast<uint8_t>(std::lround(255 * falloff)), 255), 3));
  EXPECT_TRUE(Near(AtWorld(frame, camera, {1, 0, 0}), Color32(0, 100, 0, 255)));
  // The glow on the black background beside them.
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, -2, 0}),
                   Color32(0, 0, static_cast<uint8_t>(std::lround(255 * Light::Falloff(2, 4))), 255), 3));
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 4.2f, 0}), kBlack));
}

class LightSceneTest : public LightTest {
 protected:
  void TearDown() override {
    LightTest::TearDown();
    Content::SetRoot(fallwise::testing::FixtureContent());
  }
};

TEST_F(LightSceneTest, ASceneFilePlacesALightWithItsFields) {
  RegisterEngineTypes();
  fallwise::testing::TempContent content;
  content.Write("settings/project.json", R"({"scenes": ["scenes/main.json"]})");
  content.Write("scenes/main.json", R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": {"Camera": {"orthographicSize": 4.8, "backgroundColor": "#000000"}}},
    {"name": "Lamp", "position": [0, 1, 0], "scale": [2, 2, 1],
     "components": {"Light": {"color": "#00ff00", "intensity": 0.5, "range": 1}}}
  ]})");
  Content::SetRoot(content.root());
  SceneManager::LoadScene("main");
  Frame();
  Image frame = Frame();
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(Near(AtWorld(frame, *camera, {0, 1, 0}), Color32(0, 128, 0, 255), 3));
  // The object's scale doubles the range: at 1 unit, a quarter of the way in by distance squared.
  EXPECT_TRUE(Near(AtWorld(frame, *camera, {1, 1, 0}), Color32(0, 72, 0, 255), 3));
  EXPECT_TRUE(Near(AtWorld(frame, *camera, {2.1f, 1, 0}), kBlack));
}

}  // namespace
