// Particle systems: emission by bursts and rate, lifetimes, changes over life, texture sheets, stepping by hand,
// reading and writing particles, seeds, children and shapes.
#include <gtest/gtest.h>

#include "engine/animation/animation_fixture.h"
#include "engine/animation/particle_system.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

using namespace engine;
using fallwise::testing::AnimationTest;

namespace {

class ParticleSystemTest : public AnimationTest {
 protected:
  /// A system that emits nothing by itself, with particles that live long and stand still.
  ParticleSystem& Quiet(const char* name = "Sparks") {
    GameObject& object = GameObject::Create(name);
    auto& system = object.AddComponent<ParticleSystem>();
    // With no rate, no speed and a life far longer than the few seconds of a test, a change in the
    // count comes from what the test itself adds.
    system.emission.rateOverTime = 0;
    system.main.startLifetime = 100;
    system.main.startSpeed = 0;
    return system;
  }
  static ParticleBurst Burst(float time, int count, int cycles = 1, float interval = 0.01f) {
    ParticleBurst b;
    b.time = time;
    b.count = static_cast<float>(count);
    b.cycleCount = cycles;
    b.repeatInterval = interval;
    return b;
  }
  // GetParticles fills no more than the buffer holds, so the vector is sized first. The result
  // holds copies, oldest first; changing them does nothing to the system until SetParticles.
  static std::vector<Particle> All(const ParticleSystem& system) {
    std::vector<Particle> out(static_cast<size_t>(system.particleCount()));
    system.GetParticles(out);
    return out;
  }
};

TEST_F(ParticleSystemTest, BurstsGiveTheirCountAtTheirTimes) {
  ParticleSystem& system = Quiet();
  system.emission.bursts = {Burst(0, 5), Burst(0.5f, 3, 2, 0.25f)};
  ParticleBurst never = Burst(0.25f, 50);
  never.probability = 0;
  system.emission.bursts.push_back(never);
  system.main.duration = 2;
  // Five come at once; frame 4 lands on 0.5 s and adds 3; frame 6 lands on 0.75 s, the second
  // cycle, and adds 3 more, making 11. The burst with probability 0 would have shown at 0.25 s.
  const int expected[] = {5, 5, 5, 8, 8, 11, 11, 11};  // after each eighth of a second
  for (int frame = 0; frame < 8; ++frame) {
    Frames(1);
    EXPECT_EQ(system.particleCount(), expected[frame]) << "at " << (frame + 1) * kFrame << " s";
  }
  // The loop comes round at 2 s and the first burst fires again.
  Frames(9);
  // Seventeen frames are 2.125 s, just past the two-second loop: 11 + 5 = 16, since nothing has
  // died yet.
  EXPECT_EQ(system.particleCount(), 16);
}

TEST_F(ParticleSystemTest, RateSpreadsParticlesAndLifetimesEndThem) {
  ParticleSystem& system = Quiet();
  system.emission.rateOverTime = 8;
  system.main.startLifetime = 0.5f;
  Frames(8);
  EXPECT_EQ(system.particleCount(), 4) << "one a frame, each living four frames";
  std::vector<Particle> alive = All(system);
  // A particle born in a frame ends that frame with its whole life, so the newest of the four
  // still has 0.5 s and the oldest 0.125 s. One that reaches 0 is removed in that same frame.
  for (size_t i = 0; i < alive.size(); ++i)  // oldest first, born a frame apart
    EXPECT_FLOAT_EQ(alive[i].remainingLifetime, 0.125f * static_cast<float>(i + 1));
  // 20 x 0.125 = 2.5 a frame, so the half has to be carried to the next one: the last four frames
  // give 10. Dropping it would give 8.
  system.emission.rateOverTime = 20;
  Frames(8);
  EXPECT_EQ(system.particleCount(), 10);
}

TEST_F(ParticleSystemTest, SizeAndColourChangeOverTheLifetime) {
  ParticleSystem& system = Quiet();
  system.main.startLifetime = 1;
  system.main.startSize = 2;
  system.main.startColor = Color(1, 0.5f, 0, 1);
  system.colorOverLifetime.enabled = true;
  system.colorOverLifetime.color = Gradient({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {0, 1}});
  system.sizeOverLifetime.enabled = true;
  system.sizeOverLifetime.size = MinMaxCurve(1, AnimationCurve::Linear(0, 1, 1, 0));
  system.Emit(1);
  // A quarter of the life is gone, so alpha and size both stand at 0.75. Size is 2 x 0.75 = 1.5
  // and alpha 255 x 0.75 = 191.25, read as 191; green is 127.5, cut to 127 and not rounded up.
  Frames(2);
  const Particle p = All(system).at(0);
  EXPECT_FLOAT_EQ(p.normalizedAge(), 0.25f);
  EXPECT_FLOAT_EQ(p.GetCurrentSize(system), 1.5f);
  EXPECT_EQ(p.GetCurrentColor(system), Color32(255, 127, 0, 191));
  Frames(6);
  EXPECT_EQ(system.particleCount(), 0) << "gone when its second is up";
}

TEST_F(ParticleSystemTest, TextureSheetFramesFollowTheLifetime) {
  ParticleSystem& system = Quiet();
  TextureSheetAnimationModule& sheet = system.textureSheetAnimation;
  sheet.enabled = true;
  sheet.numTilesX = 4;
  sheet.numTilesY = 2;
  // Never emitted: the frame follows from the particle's lifetimes and the sheet's settings, here
  // with an age of 1 - 0.4 / 1 = 0.6.
  Particle p;
  p.startLifetime = 1;
  p.remainingLifetime = 0.4f;  // six tenths through its life
  struct Case {
    ParticleSystemAnimationType animation;
    int cycles;
    float startFrame;
    int frame;
  };
  const Case cases[] = {
      {ParticleSystemAnimationType::WholeSheet, 1, 0, 4},  // floor(0.6 x 8)
      {ParticleSystemAnimationType::WholeSheet, 2, 0, 1},  // 1.2 cycles: 0.2 of the way round
      {ParticleSystemAnimationType::WholeSheet, 1, 5, 1},  // 4 + 5, round the 8 tiles
      {ParticleSystemAnimationType::SingleRow, 1, 0, 6},   // floor(0.6 x 4) on row 1
  };
  // Rows count from 0, so row 1 begins at tile 4, and floor(0.6 x 4) = 2 gives 4 + 2 = 6. The
  // whole-sheet cases take no notice of it.
  sheet.rowIndex = 1;
  for (const Case& c : cases) {
    sheet.animation = c.animation;
    sheet.cycleCount = c.cycles;
    sheet.startFrame = c.startFrame;
    EXPECT_EQ(system.TextureSheetFrame(p), c.frame) << "cycles " << c.cycles << " start " << c.startFrame;
  }
  // Tile 0 is at the upper left; tile 4 starts the lower row, tile 6 is its third.
  EXPECT_EQ(system.TextureSheetRect(0), Rect(0, 0.5f, 0.25f, 0.5f));
  EXPECT_EQ(system.TextureSheetRect(4), Rect(0, 0, 0.25f, 0.5f));
  EXPECT_EQ(system.TextureSheetRect(6), Rect(0.5f, 0, 0.25f, 0.5f));
}

TEST_F(ParticleSystemTest, SimulateStepsByHandWhileTimeStands) {
  ParticleSystem& system = Quiet();
  system.emission.rateOverTime = 8;
  system.main.startSpeed = 2;
  system.shape.enabled = false;  // straight along z
  // At scale 0 the frames pass no time to the system, so the particles counted after them can only
  // come from Simulate.
  Time::SetTimeScale(0);
  Frames(4);
  EXPECT_EQ(system.particleCount(), 0);
  system.Simulate(0.5f);
  EXPECT_EQ(system.particleCount(), 4);
  EXPECT_TRUE(system.isPaused());
  EXPECT_FLOAT_EQ(system.time(), 0.5f);
  EXPECT_FLOAT_EQ(All(system)[0].position.z, 2 * 0.375f);  // born at 0.125 s, moved for 0.375 s
  // Stepped by hand a frame at a time, as a UI graphic does, it goes on from where it was.
  for (int i = 0; i < 4; ++i) system.Simulate(static_cast<float>(kFrame), true, false);
  // The last argument, false, keeps Simulate from restarting, so four steps add 4 to the 4 already
  // there. Left out, it restarts, as the call further down does.
  EXPECT_EQ(system.particleCount(), 8);
  Time::SetTimeScale(1);
  Frames(4);
  EXPECT_EQ(system.particleCount(), 8) << "the frame no longer steps it";
  system.Simulate(0.5f);  // restarted with the same seed: the same particles as the first time
  EXPECT_EQ(system.particleCount(), 4);
  // Simulate leaves the system paused; Play takes it up where the half second ended: 4 + 4 = 8.
  system.Play();
  Frames(4);
  EXPECT_EQ(system.particleCount(), 8);
  EXPECT_TRUE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesReadOutAndWriteBack) {
  ParticleSystem& system = Quiet();
  system.main.startSpeed = 1;
  system.Emit(5);
  std::vector<Particle> buffer(3);
  EXPECT_EQ(system.GetParticles(buffer), 3) << "no more than the buffer holds";
  buffer = All(system);
  ASSERT_EQ(buffer.size(), 5u);
  for (size_t i = 0; i < buffer.size(); ++i) {
    // Numbered by x, so the checks after writing back can tell which particles survived and in
    // what order. The zero velocity keeps the frame in between from moving them.
    buffer[i].position = Vector3(static_cast<float>(i), 0, 0);
    buffer[i].velocity = Vector3::zero();
  }
  buffer[1].remainingLifetime = 0;  // a dead particle is dropped
  // Takes the first four of the five; number 1 is dead, so 0, 2 and 3 remain.
  system.SetParticles(buffer, 4);
  EXPECT_EQ(system.particleCount(), 3);
  Frames(1);
  std::vector<Particle> back = All(system);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0].position, Vector3(0, 0, 0));
  EXPECT_EQ(back[1].position, Vector3(2, 0, 0));
  EXPECT_EQ(back[2].position, Vector3(3, 0, 0));
  EXPECT_EQ(back[2].randomSeed, buffer[3].randomSeed);
}

TEST_F(ParticleSystemTest, ASeedRepeatsARunAndEachSystemKeepsItsOwnStream) {
  auto run = [&](bool second, uint32_t seed) {
    World::Get().Reset();
    World::Get().SetActiveScene(World::Get().CreateScene("Run", 0));
    // Seeded before a system exists, so whatever the systems draw from the shared generator is
    // repeated from run to run. A is made before B for the same reason: B can't get ahead of it.
    Random::InitState(seed);
    ParticleSystem& a = Quiet("A");
    a.main.startSpeed = MinMaxCurve(1, 3);
    a.main.startSize = MinMaxCurve(0.5f, 1);
    a.shape.shapeType = ParticleSystemShapeType::Sphere;
    a.emission.rateOverTime = 30;
    if (second) {
      ParticleSystem& b = Quiet("B");
      b.emission.rateOverTime = 50;
    }
    Frames(6);
    return All(a);
  };
  const std::vector<Particle> first = run(false, 7);
  ASSERT_FALSE(first.empty());
  // The runs return copies, so `first` outlives the resets that later runs do. The run with B
  // shows that another system emitting at its own rate doesn't shift A's random numbers.
  for (const std::vector<Particle>& again : {run(false, 7), run(true, 7)}) {
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_TRUE(again[i].position.Equals(first[i].position));
      EXPECT_EQ(again[i].startSize, first[i].startSize);
      EXPECT_EQ(again[i].randomSeed, first[i].randomSeed);
    }
  }
  EXPECT_FALSE(run(false, 8)[0].position.Equals(first[0].position));
}

TEST_F(ParticleSystemTest, ChildSystemsPlayStopAndClearWithTheirParent) {
  ParticleSystem& parent = Quiet("Parent");
  GameObject& childObject = GameObject::Create("Child");
  childObject.transform().SetParent(&parent.transform());
  auto& child = childObject.AddComponent<ParticleSystem>();
  for (ParticleSystem* s : {&parent, &child}) {
    s->main.playOnAwake = false;
    s->emission.rateOverTime = 8;
  }
  parent.Stop();
  EXPECT_TRUE(child.isStopped());
  parent.Play();
  EXPECT_TRUE(child.isPlaying());
  Frames(2);
  EXPECT_EQ(child.particleCount(), 2);
  parent.Pause();
  EXPECT_TRUE(child.isPaused());
  Frames(2);
  EXPECT_EQ(child.particleCount(), 2);
  // The argument false leaves the children out; without it Play, Pause and Stop reach them too.
  parent.Play(false);
  EXPECT_TRUE(parent.isPlaying());
  EXPECT_TRUE(child.isPaused());
  parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(parent.isStopped());
  EXPECT_TRUE(child.isStopped());
  EXPECT_EQ(child.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveOutAndTheStopActionFollows) {
  ParticleSystem& system = Quiet();
  system.main.startLifetime = 0.6f;
  system.main.looping = false;
  system.main.duration = 0.5f;
  system.main.stopAction = ParticleSystemStopAction::Destroy;
  system.emission.bursts = {Burst(0, 3)};
  // This handle can still be asked once the object is gone. `system` itself must not be touched
  // after the fifth frame.
  Ref<GameObject> object(&system.gameObject());
  // Half a second ends the duration, but the particles live to 0.6 s, and the system counts as
  // playing until they are gone. The fifth frame reaches 0.625 s.
  Frames(4);  // the loop is over: no more emission
  EXPECT_FALSE(system.isEmitting());
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 3) << "born at 0 and living 0.6 s";
  Frames(1);
  EXPECT_FALSE(object) << "the last particle gone, the system stopped and destroyed its object";
}

TEST_F(ParticleSystemTest, DelaysAndSpacesPlaceParticles) {
  ParticleSystem& local = Quiet("Local");
  ParticleSystem& world = Quiet("World");
  world.main.simulationSpace = ParticleSystemSimulationSpace::World;
  for (ParticleSystem* s : {&local, &world}) {
    s->main.startDelay = 0.25f;
    s->shape.enabled = false;
    s->emission.bursts = {Burst(0, 1)};
    s->transform().SetPosition({1, 0, 0});
    s->Stop();  // the delay is drawn when it starts
    s->Play();
  }
  Frames(1);
  EXPECT_EQ(local.particleCount(), 0) << "still waiting";
  // The delay of 0.25 s ends with this second frame, and the burst at time 0 goes off in the same
  // step.
  Frames(1);
  ASSERT_EQ(local.particleCount(), 1);
  EXPECT_EQ(All(local)[0].position, Vector3(0, 0, 0)) << "local particles are kept in the object's space";
  EXPECT_EQ(All(world)[0].position, Vector3(1, 0, 0)) << "world particles where the object was";
  local.transform().SetPosition({5, 0, 0});
  world.transform().SetPosition({5, 0, 0});
  Frames(1);
  EXPECT_EQ(All(world)[0].position, Vector3(1, 0, 0)) << "and stay there when it moves";
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheirParticles) {
  struct Case {
    ParticleSystemShapeType type;
    Vector3 rotation;
    // A plain function pointer, so the checks can't capture anything: the 2 in them repeats the
    // radius set in the loop, and changing one means changing the other.
    bool (*check)(const Particle&);
    const char* what;
  };
  const Case cases[] = {
      {ParticleSystemShapeType::Circle,
       {},
       [](const Particle& p) {
         return std::fabs(p.position.magnitude() - 2) < 1e-4f && p.position.z == 0 &&
                Vector3::Dot(p.velocity.normalized(), p.position.normalized()) > 0.9999f;
       },
       "on the rim, flying outwards"},
      {ParticleSystemShapeType::Edge,
       {},
       [](const Particle& p) {
         return std::fabs(p.position.x) <= 2 && p.position.y == 0 && p.velocity == Vector3(0, 1, 0);
       },
       "along x, flying up"},
      {ParticleSystemShapeType::Cone,
       {-90, 0, 0},
       [](const Particle& p) { return p.velocity.y > 0.99f && std::fabs(p.position.y) < 1e-4f; },
       "a narrow cone turned to open upwards"},
      {ParticleSystemShapeType::Hemisphere,
       {},
       [](const Particle& p) { return p.position.z >= 0 && p.position.magnitude() <= 2.0001f; },
       "in the half towards +z"},
  };
  for (const Case& c : cases) {
    ParticleSystem& system = Quiet();
    system.main.startSpeed = 1;
    system.shape.shapeType = c.type;
    system.shape.radius = 2;
    system.shape.radiusThickness = 0;
    // At 1 degree the upward part of a unit velocity is at least cos 1° = 0.9998, above the 0.99
    // the cone's check asks for. Its rotation of -90 about x takes the cone's axis from +z to +y.
    system.shape.angle = 1;
    system.shape.rotation = c.rotation;
    system.Emit(20);
    for (const Particle& p : All(system))
      EXPECT_TRUE(c.check(p)) << c.what << ": at " << p.position.ToString() << " flying " << p.velocity.ToString();
    Destroy(system.gameObject());
  }
}

}  // namespace
