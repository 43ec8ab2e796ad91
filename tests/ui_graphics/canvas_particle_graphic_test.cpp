// The canvas particle graphic: what it takes over from the particle system, the quad it builds for each particle,
// the tile of the texture sheet each shows, and when it binds again.
#include <gtest/gtest.h>

#include "engine/animation/particle_system.h"
#include "engine/animation/particle_system_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_fixture.h"
#include "ui_graphics/particles/canvas_particle_graphic.h"
#include "ui_graphics/shader_effects/ui_effect_shaders.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::UITest;

namespace {

class CanvasParticleGraphicTest : public UITest {
 protected:
  void TearDown() override {
    Time::SetTimeScale(1);
    UITest::TearDown();
  }

  /// A still system that emits nothing by itself, under a graphic at the canvas's lower left.
  CanvasParticleGraphic& Graphic(int maxParticles = 100) {
    GameObject& o = Box("Particles", Rect(0, 0, 10, 10)).gameObject();
    system = &o.AddComponent<ParticleSystem>();
    system->main.maxParticles = maxParticles;
    system->main.startSpeed = 0;
    system->emission.enabled = false;
    renderer = &o.AddComponent<ParticleSystemRenderer>();
    return o.AddComponent<CanvasParticleGraphic>();
  }

  void EmitAt(Vector3 position, float size, float rotation, float lifetime = 10, float remaining = 10) {
    EmitParams params;
    params.position = position;
    params.velocity = Vector3::zero();
    params.startSize = size;
    params.rotation = rotation;
    params.startLifetime = lifetime;
    system->Emit(params, 1);
    if (remaining != lifetime) {
      std::vector<Particle> live(system->particles());
      live.back().remainingLifetime = remaining;
      system->SetParticles(live);
    }
  }

  static Vector2 At(const Vertex2D& v) { return {v.position.x, v.position.y}; }

  ParticleSystem* system = nullptr;
  ParticleSystemRenderer* renderer = nullptr;
};

}  // namespace

TEST_F(CanvasParticleGraphicTest, BindingCapsTheSystemTurnsItsRendererOffAndGivesTheParticleMaterial) {
  CanvasParticleGraphic& graphic = Graphic(20000);
  EXPECT_EQ(system->main.maxParticles, CanvasParticleGraphic::kMaxParticles);
  EXPECT_FALSE(renderer->enabled());
  EXPECT_EQ(graphic.particleSource(), system);
  ASSERT_NE(graphic.currentMaterial(), nullptr);
  EXPECT_EQ(graphic.currentMaterial()->shader, effect_shaders::Find(effect_shaders::kParticles));
  EXPECT_EQ(system->main.scalingMode, ParticleSystemScalingMode::Hierarchy);

  // Without a particle system the graphic turns itself off.
  auto& lonely = Box("Lonely", Rect(0, 0, 10, 10)).gameObject().AddComponent<CanvasParticleGraphic>();
  EXPECT_FALSE(lonely.enabled());
}

TEST_F(CanvasParticleGraphicTest, EachParticleIsASquareOfItsSizeTurnedByItsRotation) {
  CanvasParticleGraphic& graphic = Graphic();
  EmitAt({100, 200, 0}, 20, 0);
  EmitAt({300, 400, 0}, 20, 90);
  Frames(1);
  const auto& v = graphic.canvasRenderer().vertices();
  ASSERT_EQ(v.size(), 8u);
  const Vector2 square[] = {{90, 190}, {90, 210}, {110, 210}, {110, 190}};
  // Turned a quarter: right = (0, -10) and up = (10, 0).
  const Vector2 turned[] = {{290, 410}, {310, 410}, {310, 390}, {290, 390}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_TRUE(At(v[k]) == square[k]) << k << ": " << At(v[k]).ToString();
    EXPECT_TRUE(At(v[4 + k]) == turned[k]) << k << ": " << At(v[4 + k]).ToString();
  }
  EXPECT_TRUE(v[0].uv == Vector2(0, 0));
  EXPECT_TRUE(v[1].uv == Vector2(0, 1));
  EXPECT_TRUE(v[2].uv == Vector2(1, 1));
  EXPECT_TRUE(v[3].uv == Vector2(1, 0));
}

TEST_F(CanvasParticleGraphicTest, TheTextureSheetPicksATileAndItsLayoutIsReadAtEachBuild) {
  CanvasParticleGraphic& graphic = Graphic();
  system->textureSheetAnimation.enabled = true;
  system->textureSheetAnimation.numTilesX = 4;
  system->textureSheetAnimation.numTilesY = 2;
  graphic.BindParticleSystem();
  EXPECT_EQ(graphic.sheetFrameCount(), 8);
  EXPECT_TRUE(graphic.sheetFrameSize() == Vector2(0.25f, 0.5f));
  // 60% through its life: frame floor(0.6 x 8) = 4, the first tile of row 1.
  EmitAt({50, 50, 0}, 10, 0, 10, 4);
  Frames(1);
  const auto& v = graphic.canvasRenderer().vertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_TRUE(v[0].uv == Vector2(0, 0.5f)) << v[0].uv.ToString();
  EXPECT_TRUE(v[2].uv == Vector2(0.25f, 1)) << v[2].uv.ToString();

  // Two tiles across now: frame floor(0.6 x 4) = 2, again the first of row 1, half as wide.
  system->textureSheetAnimation.numTilesX = 2;
  Frames(1);
  EXPECT_EQ(graphic.sheetFrameCount(), 4);
  EXPECT_TRUE(v[0].uv == Vector2(0, 0.5f)) << v[0].uv.ToString();
  EXPECT_TRUE(v[2].uv == Vector2(0.5f, 1)) << v[2].uv.ToString();
}

TEST_F(CanvasParticleGraphicTest, ParticlesMoveOnWhileTheGameIsPaused) {
  CanvasParticleGraphic& graphic = Graphic();
  EmitParams params;
  params.position = Vector3(0, 0, 0);
  params.velocity = Vector3(60, 0, 0);
  params.startSize = 10;
  system->Emit(params, 1);
  Time::SetTimeScale(0);
  Frames(30);
  ASSERT_EQ(system->particleCount(), 1);
  EXPECT_NEAR(system->particles()[0].position.x, 30, 1);
  EXPECT_NEAR(graphic.canvasRenderer().vertices()[0].position.x, 25, 1);
}

TEST_F(CanvasParticleGraphicTest, ItBindsAgainOnlyWhenItsMaterialChanges) {
  CanvasParticleGraphic& graphic = Graphic();
  Material* first = graphic.currentMaterial();
  // The particle material has no texture of its own: the white one drawn instead is no change.
  Frames(3);
  EXPECT_EQ(graphic.currentMaterial(), first);
  EXPECT_EQ(graphic.material(), first);

  Material custom(effect_shaders::Find(effect_shaders::kParticles));
  graphic.SetMaterial(&custom);
  Frames(1);
  EXPECT_EQ(graphic.currentMaterial(), &custom);
  EXPECT_EQ(graphic.particleSource(), system);
  Frames(2);
  EXPECT_EQ(graphic.currentMaterial(), &custom);
}
