// Clips, controllers, particle systems and trails as content: loaded by key with the sprites they use (pictures are
// read through the same library as in the other picture tests, which is why these run here), wired from prefabs,
// and their mistakes reported with the file and the place.
#include <gtest/gtest.h>

#include "engine/animation/animation_fixture.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/particle_system_renderer.h"
#include "engine/animation/trail_renderer.h"
#include "engine/assets/scene_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/counting_heap.h"

using namespace engine;
using fallwise::testing::AnimationTest;
using fallwise::testing::ExpectLog;

namespace {

// A 4 by 4 picture filled with one colour, so that two sprites can be told apart and need no
// picture files of their own.
std::string Square(const char* colour) {
  return std::string(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill=")") +
         colour + R"("/></svg>)";
}

// Gives each test a small chain of content that refers to itself by key: the hero prefab names a
// controller, its Walk state names a clip, and the clip names two sprites. Keys leave out the
// resources folder and the file's extension, so "anim/walk" is resources/anim/walk.anim.
class AnimationContentTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    content.Write("resources/sprites/walk-0.svg", Square("#ff0000"));
    content.Write("resources/sprites/walk-1.svg", Square("#00ff00"));
    // Two pictures at 4 a second make a clip of 0.5 s, with the change at 0.25 s. Alpha falls from
    // 1 to 0 over the same half second, so it is 0.5 at the moment the picture changes.
    content.Write("resources/anim/walk.anim", R"({
      "frameRate": 4, "loop": true,
      "objectCurves": [ {"path": "Body", "component": "SpriteRenderer", "field": "sprite",
                         "frames": ["sprites/walk-0", "sprites/walk-1"]} ],
      "curves": [ {"path": "Body", "component": "SpriteRenderer", "field": "color.a", "keys": [[0, 1], [0.5, 0]]} ] })");
    // Idle has no clip, and the only way out of it is the walking parameter, so nothing is
    // animated until a test sets that.
    content.Write("resources/anim/hero.controller", R"({
      "parameters": [ {"name": "walking", "type": "bool"} ],
      "layers": [ { "name": "Base", "defaultState": "Idle",
        "states": [ {"name": "Idle"}, {"name": "Walk", "clip": "anim/walk"} ],
        "transitions": [ {"from": "Idle", "to": "Walk", "conditions": ["walking"]} ] } ] })");
    // The child's name must match the "Body" path in the clip's curves; its renderer starts
    // without a sprite, so any sprite it shows was put there by the clip.
    content.Write("resources/prefabs/hero.json", R"({ "name": "Hero",
      "components": { "Animator": { "controller": "anim/hero", "updateMode": "unscaledTime" } },
      "children": [ { "name": "Body", "components": { "SpriteRenderer": {} } } ] })");
    Content::SetRoot(content.root());
  }
};

TEST_F(AnimationContentTest, AClipSwapsSpritesAndFadesAChildOfThePrefab) {
  auto* prefab = Resources::Load<GameObject>("prefabs/hero");
  ASSERT_NE(prefab, nullptr);
  GameObject& hero = Instantiate(*prefab);
  auto* animator = hero.GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // The text "unscaledTime" in the prefab has become the enum value.
  EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
  auto* body = hero.transform().Find("Body")->gameObject().GetComponent<SpriteRenderer>();
  auto* red = Resources::Load<Sprite>("sprites/walk-0");
  auto* green = Resources::Load<Sprite>("sprites/walk-1");
  ASSERT_TRUE(red && green);

  Frames(1);
  EXPECT_EQ(body->sprite.Get(), nullptr) << "Idle has no clip and writes nothing";
  animator->SetBool("walking", true);
  // The frame that takes the transition shows the clip at its start: first picture, full alpha.
  Frames(1);
  EXPECT_EQ(body->sprite.Get(), red);
  EXPECT_EQ(body->color.a, 1);
  Frames(2);  // a quarter of a second: the second frame, half faded
  EXPECT_EQ(body->sprite.Get(), green);
  EXPECT_FLOAT_EQ(body->color.a, 0.5f);
  Frames(2);  // the clip's half second has looped round
  EXPECT_EQ(body->sprite.Get(), red);
  EXPECT_EQ(body->color.a, 1);
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  // Walk is still the current state after the clip has wrapped; looping does not leave it.
  EXPECT_TRUE(info.IsName("Walk"));
  // 2 frames / 4 per second = 0.5. Ending at the start of the last picture would give 0.25 and
  // never show it for its full time.
  EXPECT_EQ(info.length, 0.5f) << "a list of frames lasts to the end of its last frame";
}

// Prefab copies that a scene file builds hidden find what their clips animate as the scene is built: the frame that
// first shows one allocates nothing, nor does the frame that shows it again after it was hidden, which starts its
// clip afresh. (The first copy shown makes room in the lists of things that step.)
TEST_F(AnimationContentTest, HiddenCopiesInASceneShowWithoutAllocating) {
  // Walk is the default state here and needs no parameter, so showing a copy starts the clip by
  // itself.
  content.Write("resources/anim/blink.controller", R"({ "layers": [ { "name": "Base", "defaultState": "Walk",
      "states": [ {"name": "Walk", "clip": "anim/walk"} ] } ] })");
  // Inactive in the prefab, so both copies in the scene are built hidden and have not woken when
  // the test picks them up.
  content.Write("resources/prefabs/hint.json", R"({ "name": "Hint", "active": false,
      "components": { "Animator": { "controller": "anim/blink" } },
      "children": [ { "name": "Body", "components": { "SpriteRenderer": {} } } ] })");
  content.Write("scenes/hints.json", R"({ "objects": [ { "name": "Hints", "children": [
      {"prefab": "prefabs/hint", "name": "First"}, {"prefab": "prefabs/hint", "name": "Second"} ] } ] })");
  SceneManager::LoadScene("scenes/hints.json");
  Frames(1);
  GameObject* hints = GameObject::Find("Hints");
  ASSERT_NE(hints, nullptr);
  GameObject& first = hints->transform().GetChild(0).gameObject();
  GameObject& second = hints->transform().GetChild(1).gameObject();
  ASSERT_FALSE(second.activeSelf());
  auto* body = second.transform().Find("Body")->gameObject().GetComponent<SpriteRenderer>();
  // Both sprites are fetched before any counting, which keeps this lookup out of the measured
  // part.
  auto* red = Resources::Load<Sprite>("sprites/walk-0");
  auto* green = Resources::Load<Sprite>("sprites/walk-1");
  first.SetActive(true);
  Frames(1);
  first.SetActive(false);
  Frames(1);

  // The counter starts just before the object is activated and is read straight after the frame,
  // so it covers waking, binding and the first step. The red sprite shows that the clip really
  // played in that frame, and that zero allocations did not come from doing nothing.
  auto show = [&](const char* when) {
    const fallwise::testing::AllocationCounter allocations;
    second.SetActive(true);
    Frames(1);
    EXPECT_EQ(allocations.count(), 0) << when;
    EXPECT_EQ(body->sprite.Get(), red) << when;
  };
  show("shown first");
  // Moves the clip on to its second picture. If it went on from there when shown again, the next
  // frame would still be green, so the red that show expects proves a fresh start.
  Frames(2);
  EXPECT_EQ(body->sprite.Get(), green);
  second.SetActive(false);
  Frames(1);
  show("shown again");
}

TEST_F(AnimationContentTest, MistakesAreReportedWithTheFileAndThePlace) {
  // Every transition is wrong in its own way: an unknown parameter, neither conditions nor an exit
  // time, and a target state that does not exist. The unknown parameter type and the missing clip
  // are separate mistakes.
  content.Write("resources/anim/bad.controller", R"({
    "parameters": [ {"name": "on", "type": "bool"}, {"name": "hue", "type": "colour"} ],
    "layers": [ { "states": [ {"name": "A"}, {"name": "B", "clip": "anim/nowhere"} ],
      "transitions": [ {"from": "A", "to": "B", "conditions": ["flying"]}, {"from": "B", "to": "A"},
                       {"from": "A", "to": "C", "conditions": ["on"]} ] } ] })");
  // Three mistakes again: a field that clips do not have, a component name with a space in it, and
  // a curve without keys. The length is valid and must survive them.
  content.Write("resources/anim/bad.anim", R"({ "length": 1, "speed": 2,
    "objectCurves": [ {"component": "Sprite Renderer", "field": "sprite", "frames": ["sprites/walk-0"]} ],
    "curves": [ {"component": "Transform", "field": "localPosition.x"} ] })");
  {
    // The expectations stand before the load because the messages are logged during it. Their
    // places count from 0, so /parameters/1 is the second parameter, "hue".
    ExpectLog type("bad.controller: /parameters/1: a parameter has a \"name\" and a \"type\"");
    ExpectLog missingClip("no content for key 'anim/nowhere'");
    ExpectLog parameter("bad.controller: /layers/0/transitions/0/conditions/0: there is no parameter 'flying'");
    ExpectLog exit("/layers/0/transitions/1: a transition without conditions needs an exit time");
    ExpectLog state("/layers/0/transitions/2: a transition goes");
    auto* controller = Resources::Load<AnimatorController>("anim/bad");
    ASSERT_NE(controller, nullptr);
    // Mistakes do not fail the load: the controller is still returned, with the faulty transitions
    // left out.
    EXPECT_EQ(controller->layers.at(0).transitions.size(), 0u);
  }
  {
    ExpectLog field("bad.anim: /speed: unknown clip field 'speed'");
    ExpectLog component("bad.anim: /objectCurves/0: there is no component type 'Sprite Renderer'");
    ExpectLog keys("bad.anim: /curves/0: a curve has \"keys\"");
    auto* clip = Resources::Load<AnimationClip>("anim/bad");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->length(), 1);
  }
  // A clip that animates what the animated tree lacks says so once, when it is first played.
  GameObject& bare = GameObject::Create("Bare");
  auto& animator = bare.AddComponent<Animator>();
  animator.SetController(Resources::Load<AnimatorController>("anim/hero"));
  // Enters the state directly, without the walking parameter or its transition.
  animator.Play("Walk");
  // The object has no child named Body. Three frames are run against this single expectation, as
  // the message must come once and not with every frame.
  ExpectLog unbound("The clip 'walk' animates what 'Bare' does not have; those curves do nothing: Body SpriteRenderer");
  Frames(3);
}

TEST_F(AnimationContentTest, ParticleSystemsAndTrailsReadTheirModulesFromData) {
  // Shows the different forms a value may take: startLifetime is a pair to choose between,
  // startSpeed a single number, and size a curve of time and value keys. A colour is a hex string,
  // and a gradient may be given as one colour.
  content.Write("resources/prefabs/dust.json", R"({ "name": "Dust",
    "components": {
      "ParticleSystem": {
        "main": { "duration": 0.5, "looping": false, "startLifetime": [0.5, 1], "startSpeed": 2,
                  "startColor": "#ffcc00", "simulationSpace": "world", "playOnAwake": false, "stopAction": "disable" },
        "emission": { "rateOverTime": 0, "bursts": [ { "time": 0.25, "count": [4, 6], "cycleCount": 2 } ] },
        "shape": { "shapeType": "edge", "radius": 0.3, "rotation": [0, 0, 90] },
        "sizeOverLifetime": { "enabled": true, "size": { "curve": [[0, 1], [1, 0]] } },
        "textureSheetAnimation": { "enabled": true, "numTilesX": 4, "animation": "singleRow" },
        "useAutoRandomSeed": false, "randomSeed": 99 },
      "ParticleSystemRenderer": { "sprite": "sprites/walk-0", "sortingOrder": 3, "sortMode": "youngestInFront" },
      "TrailRenderer": { "time": 0.4, "widthCurve": [[0, 0.5], [1, 0]], "colorGradient": "#ff000080" } } })");
  auto* prefab = Resources::Load<GameObject>("prefabs/dust");
  ASSERT_NE(prefab, nullptr);
  GameObject& dust = Instantiate(*prefab);
  auto& system = *dust.GetComponent<ParticleSystem>();
  EXPECT_EQ(system.main.simulationSpace, ParticleSystemSimulationSpace::World);
  EXPECT_EQ(system.main.startLifetime.mode, MinMaxCurveMode::TwoConstants);
  // Hex cc is 204, and 204 / 255 = 0.8. With no alpha digits the colour is opaque.
  EXPECT_EQ(system.main.startColor.color(), Color(1, 0.8f, 0, 1));
  ASSERT_EQ(system.emission.bursts.size(), 1u);
  EXPECT_EQ(system.emission.bursts[0].cycleCount, 2);
  EXPECT_EQ(system.shape.shapeType, ParticleSystemShapeType::Edge);
  EXPECT_EQ(system.textureSheetAnimation.animation, ParticleSystemAnimationType::SingleRow);
  EXPECT_TRUE(system.isStopped()) << "it does not play on waking";
  auto& renderer = *dust.GetComponent<ParticleSystemRenderer>();
  EXPECT_EQ(renderer.sprite.Get(), Resources::Load<Sprite>("sprites/walk-0"));
  EXPECT_EQ(renderer.sortMode, ParticleSystemSortMode::YoungestInFront);
  auto& trail = *dust.GetComponent<TrailRenderer>();
  // Halfway from 0.5 to 0 along a straight line.
  EXPECT_FLOAT_EQ(trail.widthCurve.Evaluate(0.5f), 0.25f);
  // The last two digits of the string, hex 80, are the alpha: 128 of 255.
  EXPECT_NEAR(trail.colorGradient.Evaluate(1).a, 128 / 255.0f, 1e-6f);

  // Its own seed makes its bursts the same on every run: two bursts of four to six.
  system.Play();
  // Three frames come to 0.375 s, past the burst time of 0.25 s. Both cycles have fired by then,
  // giving 2 * 4 = 8 to 2 * 6 = 12 particles.
  Frames(3);
  const int first = system.particleCount();
  EXPECT_GE(first, 8);
  EXPECT_LE(first, 12);
  // The same 0.375 s in a single call must give the same count, which holds because the seed is
  // fixed.
  system.Simulate(0.375f);
  EXPECT_EQ(system.particleCount(), first);
  // The edge stands upright: particles are born along the y axis and fly left.
  std::vector<Particle> particles(static_cast<size_t>(first));
  // The quarter turn lays the edge along y, so its radius of 0.3 bounds y, and the upward
  // direction becomes -x. With a start speed of 2 the velocity is about -2 in x; the -1.99 leaves
  // room for rounding.
  system.GetParticles(particles);
  EXPECT_LE(std::fabs(particles[0].position.y), 0.3f);
  EXPECT_LT(particles[0].position.x, 0);
  EXPECT_LT(particles[0].velocity.x, -1.99f);
  system.Play();
  // Eight frames are a full second, the longest lifetime the prefab allows. The particles already
  // born are gone by then and the system does not loop, so it stops and its stop action runs.
  Frames(8);
  EXPECT_FALSE(dust.activeSelf()) << "its stop action turned the object off";
}

}  // namespace
