// The 2D platformer sample: the character on real 2D physics, driven through the virtual input, and its cameras.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "engine/input/input_state.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "samples/input/virtual_input_manager.h"
#include "samples/platformer/platformer_cameras.h"
#include "samples/platformer/platformer_character.h"
#include "support/log_guard.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kGroundLayer = 8;
constexpr float kNear = 1e-4f;

class PlatformerTest : public fallwise::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Physics2D::ResetSettings();
    controller = std::make_unique<engine::AnimatorController>();
    for (auto [name, type] : {std::pair{PlatformerMover2D::kGroundParam, engine::AnimatorParameterType::Bool},
                              {PlatformerMover2D::kCrouchParam, engine::AnimatorParameterType::Bool},
                              {PlatformerMover2D::kSpeedParam, engine::AnimatorParameterType::Float},
                              {PlatformerMover2D::kVerticalSpeedParam, engine::AnimatorParameterType::Float}}) {
      engine::AnimatorParameter p;
      p.name = std::string(name);
      p.nameHash = engine::StringToHash(p.name);
      p.type = type;
      controller->parameters.push_back(p);
    }
  }
  void TearDown() override {
    engine::InputState::Current().held.reset();
    VirtualInputManager::Reset();
    WorldTest::TearDown();
  }

  static engine::BoxCollider2D& Ground(Vector2 center, Vector2 size) {
    GameObject& object = GameObject::Create("Ground");
    object.SetLayer(kGroundLayer);
    object.transform().SetPosition(center);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    return box;
  }
  /// A hero 1.6 tall standing on the ground at y = 0, with feet and head probes at its bottom and top.
  PlatformerMover2D& Hero(Vector2 at = {0, 0.8f}, bool withInput = false) {
    GameObject& hero = GameObject::Create("Hero");
    hero.SetActive(false);
    hero.SetTag(std::string(kPlayerTag));
    hero.transform().SetPosition(at);
    GameObject::Create(std::string(PlatformerMover2D::kFeetProbeChildName))
        .transform()
        .SetParent(&hero.transform(), false);
    hero.transform().Find(PlatformerMover2D::kFeetProbeChildName)->SetLocalPosition({0, -0.8f, 0});
    GameObject::Create(std::string(PlatformerMover2D::kHeadProbeChildName))
        .transform()
        .SetParent(&hero.transform(), false);
    hero.transform().Find(PlatformerMover2D::kHeadProbeChildName)->SetLocalPosition({0, 0.8f, 0});
    hero.AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 1.6f});
    hero.AddComponent<engine::Rigidbody2D>().SetFreezeRotation(true);
    hero.AddComponent<engine::Animator>().SetController(controller.get());
    auto& mover = hero.AddComponent<PlatformerMover2D>();
    mover.groundLayers = 1 << kGroundLayer;
    if (withInput) hero.AddComponent<PlatformerInput2D>();
    hero.SetActive(true);
    return mover;
  }
  static void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::World::Get().Step(engine::Time::fixedDeltaTime());
  }

  std::unique_ptr<engine::AnimatorController> controller;
};

// Running on the ground: full and crouched speed, facing, and no steering in the air unless allowed.
TEST_F(PlatformerTest, TheCharacterRunsCrouchesAndFaces) {
  Ground({0, -0.5f}, {40, 1});
  PlatformerMover2D& hero = Hero();
  Steps(5);
  ASSERT_TRUE(hero.onGround);
  EXPECT_TRUE(hero.animator->GetBool(PlatformerMover2D::kGroundParam));

  hero.Drive(0.5f, true, false);
  EXPECT_NEAR(hero.body->velocity().x, 1.8f, kNear);
  EXPECT_NEAR(hero.animator->GetFloat(PlatformerMover2D::kSpeedParam), 0.18f, kNear);
  EXPECT_TRUE(hero.animator->GetBool(PlatformerMover2D::kCrouchParam));
  EXPECT_TRUE(hero.facesRight);

  hero.Drive(-1, false, false);
  EXPECT_NEAR(hero.body->velocity().x, -10, kNear);
  EXPECT_FALSE(hero.facesRight);
  EXPECT_EQ(hero.transform().localScale().x, -1);
  hero.Drive(0, false, false);
  EXPECT_FALSE(hero.facesRight);  // standing still keeps the facing
  EXPECT_EQ(hero.body->velocity().x, 0);

  hero.onGround = false;
  hero.body->SetVelocity({-3, 2});
  hero.Drive(1, false, false);
  EXPECT_NEAR(hero.body->velocity().x, -3, kNear);
  EXPECT_FALSE(hero.facesRight);
  hero.steerInAir = true;
  hero.Drive(1, false, false);
  EXPECT_NEAR(hero.body->velocity().x, 10, kNear);
  EXPECT_TRUE(hero.facesRight);
}

// A jump pressed between two physics steps makes exactly one jump at the next step; one pressed in the air is used
// up and does nothing.
TEST_F(PlatformerTest, AJumpPressIsUsedByTheNextPhysicsStep) {
  Ground({0, -0.5f}, {40, 1});
  PlatformerMover2D& hero = Hero({0, 0.8f}, true);
  auto& input = *hero.GetComponent<PlatformerInput2D>();
  Steps(5);
  ASSERT_TRUE(hero.onGround);
  // Frames of 1/120 s: a physics step every other frame. The press shows in the frame after it is made.
  VirtualInputManager::PressButton(PlatformerInput2D::kJumpButtonName);
  while (!input.jumpRequested) Frames(1, 1.0 / 120);
  const float before = hero.body->velocity().y;
  while (input.jumpRequested) Frames(1, 1.0 / 120);
  const float launched = hero.body->velocity().y;
  EXPECT_GT(launched - before, 7);  // 400 × 0.02 over a mass of 1, less a step of gravity
  EXPECT_FALSE(hero.onGround);
  Frames(4, 1.0 / 120);
  EXPECT_LT(hero.body->velocity().y, launched);  // no second push

  VirtualInputManager::ReleaseButton(PlatformerInput2D::kJumpButtonName);
  Frames(2, 1.0 / 120);
  VirtualInputManager::PressButton(PlatformerInput2D::kJumpButtonName);
  Frames(3, 1.0 / 120);
  EXPECT_FALSE(input.jumpRequested);
  EXPECT_LT(hero.body->velocity().y, launched);
}

// Crouching is held under a low ceiling even once the key is let go, and the character stays slow; standing up
// waits until the head is clear. The left Control key crouches.
TEST_F(PlatformerTest, ACeilingKeepsTheCharacterCrouched) {
  Ground({0, -0.5f}, {40, 1});
  Ground({3, 1.3f}, {2, 0.2f});  // a ceiling 1.2 up, lower than the head's 1.6
  PlatformerMover2D& hero = Hero({3, 0.8f}, true);
  Steps(2);
  engine::InputState::Current().held.set(static_cast<size_t>(engine::KeyCode::LeftControl));
  Steps(1);
  EXPECT_TRUE(hero.animator->GetBool(PlatformerMover2D::kCrouchParam));
  engine::InputState::Current().held.reset(static_cast<size_t>(engine::KeyCode::LeftControl));
  VirtualInputManager::SetAxisValue(kHorizontalAxisName, 1);
  Steps(1);
  EXPECT_TRUE(hero.animator->GetBool(PlatformerMover2D::kCrouchParam));
  EXPECT_NEAR(hero.body->velocity().x, 3.6f, 0.1f);  // friction takes a little in the step
  hero.transform().SetPosition({8, 0.8f});           // out from under it
  Steps(1);
  EXPECT_FALSE(hero.animator->GetBool(PlatformerMover2D::kCrouchParam));
  EXPECT_NEAR(hero.body->velocity().x, 10, 0.1f);
}

// The ground check sees only other objects: a character on the ground layer, in the air, is not grounded by its
// own collider.
TEST_F(PlatformerTest, TheCharactersOwnColliderIsNotGround) {
  PlatformerMover2D& hero = Hero({0, 5});
  hero.gameObject().SetLayer(kGroundLayer);
  hero.feetProbe->SetLocalPosition({0, -0.7f, 0});  // inside its own box
  engine::Physics2D::SetGravity({0, 0});
  Steps(2);
  EXPECT_FALSE(hero.onGround);
  Ground({0, 4.2f}, {4, 0.4f});  // now something else is under the probe
  Steps(1);
  EXPECT_TRUE(hero.onGround);
}

// The look-ahead leads by 3 along a move of more than 0.1 a frame, and shrinks back at 0.5 a second after slower
// ones; it detaches from its parent at start and keeps its depth.
TEST_F(PlatformerTest, TheLookAheadCameraLeadsTheMove) {
  GameObject& target = GameObject::Create("Target");
  GameObject& camera = GameObject::Create("Camera");
  camera.transform().SetParent(&target.transform());
  camera.transform().SetPosition({0, 0, -10});
  auto& follow = camera.AddComponent<LookAheadFollow2D>();
  follow.followed = &target.transform();
  Frames(1);
  EXPECT_EQ(camera.transform().parent(), nullptr);
  EXPECT_EQ(follow.depthOffset, -10);
  target.transform().SetPosition({0.2f, 0, 0});
  Frames(1);
  EXPECT_TRUE(follow.leadPosition == Vector3(3, 0, 0));
  for (int i = 0; i < 60; ++i) {
    target.transform().SetPosition(target.transform().position() + Vector3(0.05f, 0, 0));
    Frames(1);
  }
  EXPECT_NEAR(follow.leadPosition.x, 2.5f, 0.01f);
  target.transform().SetPosition(target.transform().position() - Vector3(0.5f, 0, 0));
  Frames(1);
  EXPECT_TRUE(follow.leadPosition == Vector3(-3, 0, 0));
}

// The margin camera moves along an axis only once the player is more than its slack away, and never past its
// bounds; without a player it fails with a null reference.
TEST_F(PlatformerTest, TheMarginCameraFollowsPastItsSlackWithinBounds) {
  GameObject& player = GameObject::Create("Player");
  player.SetTag(std::string(kPlayerTag));
  player.transform().SetPosition({5, 0.5f, 0});
  GameObject& camera = GameObject::Create("Camera");
  camera.transform().SetPosition({0, 0, -10});
  auto& margin = camera.AddComponent<MarginFollow2D>();
  Frames(5);
  EXPECT_TRUE(camera.transform().position() == Vector3(0, 0, -10));  // default bounds (0, 0) hold it
  margin.maxBounds = {20, 20};
  margin.minBounds = {-20, -20};
  Frames(1);
  EXPECT_NEAR(camera.transform().position().x, 5 * 8.0f / 60, kNear);
  EXPECT_EQ(camera.transform().position().y, 0);  // within the slack of 1
  margin.maxBounds = {0.3f, 20};
  Frames(10);
  EXPECT_FLOAT_EQ(camera.transform().position().x, 0.3f);

  engine::DestroyImmediate(&player);
  fallwise::testing::ExpectLog error("NullReferenceError");
  Frames(1);
}

class TagRecorder : public engine::Behaviour {};

// Only the player's entry restarts the scene.
TEST_F(PlatformerTest, OnlyThePlayerTriggersTheRestart) {
  Ground({0, -0.5f}, {40, 1});
  GameObject& pit = GameObject::Create("Pit");
  pit.transform().SetPosition({0, 3});
  pit.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
  pit.AddComponent<RestartOnPlayerTrigger>();
  GameObject& crate = GameObject::Create("Crate");
  crate.transform().SetPosition({0, 6});
  crate.AddComponent<engine::BoxCollider2D>();
  crate.AddComponent<engine::Rigidbody2D>();
  Steps(60);  // the crate falls through the pit's trigger: nothing happens
  EXPECT_EQ(engine::World::Get().activeScene().name(), "Test");

  Hero({0, 6});
  fallwise::testing::ExpectLog reload("scene 'Test' is not in the build list");  // the test's scene has no file
  Steps(60);
}

}  // namespace
}  // namespace samples
