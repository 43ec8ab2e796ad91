// Particles and trails drawn by the scene pass: a small scene saved as a picture (set FALLWISE_SCREENSHOT to a path
// to keep it: on a dark blue sky above a green ground, a ring of round orange sparks flung out from left of the
// middle, falling and fading; and a cyan ribbon behind a point that swept up along a wave, narrowing and darkening
// towards its tail), then texture sheet tiles and sorting against sprites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/animation/animation_types.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/particle_system_renderer.h"
#include "engine/animation/trail_renderer.h"
#include "engine/core/time.h"
#include "engine/graphics/image_codec.h"
#include "engine/graphics/scene_fixture.h"
#include "engine/graphics/screen_capture.h"
#include "engine/graphics/sprite_atlas.h"

using namespace engine;
using fallwise::testing::Near;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

constexpr std::string_view kDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
<circle cx="16" cy="16" r="15" fill="#ffffff"/></svg>)";

/// Takes a screenshot from its Update, as game code would.
class Snapshot final : public Behaviour {
 public:
  void Update() override {
    if (!path.empty()) ScreenCapture::CaptureScreenshot(std::exchange(path, {}));
  }
  std::string path;
};

/// Sweeps its object along a wave, a step each frame.
class Wave final : public Behaviour {
 public:
  void Update() override {
    t += Time::deltaTime();
    transform().SetPosition({0.9f + 1.1f * std::sin(t * 5), -1.6f + 3.5f * t, 0});
  }
  float t = 0;
};

class ParticleDrawingTest : public fallwise::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterAnimationTypes();
  }
  ParticleSystem& Sparks(const std::shared_ptr<Sprite>& dot, Vector3 at) {
    GameObject& object = GameObject::Create("Sparks");
    object.transform().SetPosition(at);
    auto& system = object.AddComponent<ParticleSystem>();
    system.main.duration = 1;
    system.main.looping = false;
    system.main.startLifetime = 1.5f;
    system.main.startSpeed = MinMaxCurve(2, 3.5f);
    system.main.startSize = MinMaxCurve(0.12f, 0.24f);
    system.main.gravityModifier = 0.25f;
    system.main.simulationSpace = ParticleSystemSimulationSpace::World;
    system.emission.rateOverTime = 0;
    ParticleBurst burst;
    burst.count = 24;
    system.emission.bursts = {burst};
    system.shape.shapeType = ParticleSystemShapeType::Circle;
    system.shape.radius = 0.1f;
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color =
        Gradient({{Color(1, 0.95f, 0.3f), 0}, {Color(1, 0.45f, 0.1f), 1}}, {{1, 0}, {1, 0.4f}, {0, 1}});
    auto& renderer = object.AddComponent<ParticleSystemRenderer>();
    renderer.sprite = dot.get();
    renderer.sortingOrder = 2;
    return system;
  }
};

TEST_F(ParticleDrawingTest, ABurstAndATrailDrawAndSave) {
  Random::InitState(3);
  Camera& camera = MakeCamera({0, 0, -10}, Color(0.08f, 0.1f, 0.25f, 1));
  auto ground = Solid(Color32(60, 140, 70, 255), 540, 150);
  SpriteRenderer& floor = AddSprite(ground, {0, -4.05f, 0}, "Ground");
  floor.sortingOrder = 0;
  SpriteAtlas atlas("fx");
  auto dot = atlas.Add("dot", Bytes(kDot), "dot.svg");
  atlas.Build(1);
  ParticleSystem& sparks = Sparks(dot, {-1.2f, 0.5f, 0});

  GameObject& head = GameObject::Create("Comet");
  head.AddComponent<Wave>();
  auto& trail = head.AddComponent<TrailRenderer>();
  trail.time = 1;
  trail.minVertexDistance = 0.05f;
  trail.widthMultiplier = 0.3f;
  trail.widthCurve = AnimationCurve::Linear(0, 1, 1, 0);
  trail.colorGradient = Gradient({{Color(0.3f, 1, 1), 0}, {Color(0.3f, 0.6f, 1), 1}}, {{1, 0}, {0, 1}});
  trail.sortingOrder = 1;

  for (int i = 0; i < 48; ++i) runtime->Frame(1.0 / 60);
  const char* keep = std::getenv("FALLWISE_SCREENSHOT");
  std::string path = keep != nullptr ? keep : ::testing::TempDir() + "/particles.png";
  GameObject::Create("Snapshot").AddComponent<Snapshot>().path = path;
  Image frame = Frame();

  EXPECT_EQ(sparks.particleCount(), 24);
  // The ground, the ribbon, then every spark in one call of their own.
  EXPECT_EQ(stats().renderers, 3);
  EXPECT_EQ(stats().drawCalls, 3);
  std::vector<Particle> particles(24);
  sparks.GetParticles(particles);
  int shown = 0, lit = 0;
  for (const Particle& p : particles) {
    Vector3 v = camera.WorldToViewportPoint(p.position);
    if (v.x < 0.02f || v.x > 0.98f || v.y < 0.02f || v.y > 0.98f) continue;
    ++shown;
    Color32 c = AtWorld(frame, camera, p.position);
    if (c.r > c.g && c.g > c.b && c.r - c.b > 80) ++lit;  // warm, over the sky's blue
  }
  EXPECT_GE(shown, 12);
  EXPECT_GE(lit, shown - 2) << "the sparks show at their centres (one may lie over the ribbon)";
  // The ribbon is cyan just behind the comet and gone past its tail.
  const Vector3 near = trail.GetPosition(trail.positionCount() - 2);
  Color32 ribbon = AtWorld(frame, camera, near);
  EXPECT_GT(ribbon.g, 150);
  EXPECT_GT(ribbon.b, 150);
  EXPECT_LT(ribbon.r, 150);
  EXPECT_TRUE(Near(AtWorld(frame, camera, {2.5f, 3.5f, 0}), Color32(20, 25, 63, 255), 3));
  EXPECT_TRUE(std::filesystem::exists(path));
  if (keep == nullptr) std::filesystem::remove(path);
}

TEST_F(ParticleDrawingTest, SheetTilesAndSortingShowInTheFrame) {
  Camera& camera = MakeCamera();
  // A sheet of two tiles side by side: red on the left, green on the right.
  Image sheetPixels(64, 32, fallwise::testing::kRed);
  for (int y = 0; y < 32; ++y)
    for (int x = 32; x < 64; ++x) sheetPixels.SetPixel(x, y, fallwise::testing::kGreen);
  auto sheet = Sprite::Create(std::make_shared<Texture2D>(sheetPixels), Rect(0, 0, 64, 32), {0.5f, 0.5f}, 32);
  auto blue = Solid(fallwise::testing::kBlue);
  SpriteRenderer& card = AddSprite(blue, {0, 0, 0}, "Card");
  card.sortingOrder = 1;

  GameObject& object = GameObject::Create("Tiles");
  auto& system = object.AddComponent<ParticleSystem>();
  system.emission.rateOverTime = 0;
  system.main.startSpeed = 0;
  system.main.startLifetime = 1;
  system.main.startSize = 0.6f;
  system.shape.enabled = false;
  system.textureSheetAnimation.enabled = true;
  system.textureSheetAnimation.numTilesX = 2;
  auto& renderer = object.AddComponent<ParticleSystemRenderer>();
  renderer.sprite = sheet.get();
  EmitParams left, right;
  left.position = Vector3(-1.5f, 0, 0);
  right.position = Vector3(0.3f, 0, 0);  // half over the card
  system.Emit(left, 1);
  system.Emit(right, 1);

  Image frame = Frame();  // young: the first tile
  EXPECT_TRUE(Near(AtWorld(frame, camera, {-1.5f, 0, 0}), fallwise::testing::kRed, 3));
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0.45f, 0, 0}), fallwise::testing::kBlue, 3)) << "behind the card";
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0.55f, 0, 0}), fallwise::testing::kRed, 3)) << "past the card's edge";
  renderer.sortingOrder = 2;
  for (int i = 0; i < 35; ++i) runtime->Frame(1.0 / 60);  // past half its life: the second tile
  frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {-1.5f, 0, 0}), fallwise::testing::kGreen, 3));
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0.4f, 0, 0}), fallwise::testing::kGreen, 3)) << "now over the card";
}

}  // namespace
