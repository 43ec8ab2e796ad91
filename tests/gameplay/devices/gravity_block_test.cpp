// The gravity block in a level: falling onto the grid, stacking, devices' pushes and moves,
// crushing the player, releasing a carried player on a turn, and the contact sound's volume.
#include "gameplay/devices/gravity_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/physics_2d.h"
#include "gameplay/devices/level_fixture.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/level_failed_state.h"

using namespace gameplay;
using engine::RigidbodyConstraints2D;
using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {

constexpr float kCell = 1e-3f;  ///< How close to its cell's corner a settled body must be.

void ExpectAt(const GravityBlock& block, Vector2 corner) {
  Vector2 p = block.Body()->position();
  EXPECT_NEAR(p.x, corner.x, kCell) << block.gameObject().name();
  EXPECT_NEAR(p.y, corner.y, kCell) << block.gameObject().name();
}

/// Every constraint but the gravity axis's position is set.
void ExpectFreeAxis(const GravityBlock& block, int gravity) {
  RigidbodyConstraints2D set = block.Body()->constraints();
  const bool horizontal = !GravityDirection::IsVertical(gravity);
  EXPECT_EQ(engine::HasFlag(set, RigidbodyConstraints2D::FreezePositionX), !horizontal) << gravity;
  EXPECT_EQ(engine::HasFlag(set, RigidbodyConstraints2D::FreezePositionY), horizontal) << gravity;
  EXPECT_TRUE(engine::HasFlag(set, RigidbodyConstraints2D::FreezeRotation)) << gravity;
}

class GravityBlockTest : public gameplay::testing::LevelTest {};

}  // namespace

TEST_F(GravityBlockTest, FallsOntoTheGridAlongEveryGravity) {
  // A block off the grid across gravity is pulled onto it while it falls, and lands in the cell
  // against the wall; only the gravity axis stays free.
  Room(0, 0, 4, 4);
  GravityBlock& block = Block({2, 2});
  Room(-5, 0, -5, 0);  // the player's own cell, out of the way
  Player({-5, 0});
  StartPlay();
  ASSERT_TRUE(UntilRest());
  ExpectAt(block, {2, 0});
  EXPECT_TRUE(block.isGrounded);
  ExpectFreeAxis(block, GravityDirection::kDown);

  struct Case {
    int gravity;
    Vector2 corner;
  };
  for (Case c : {Case{GravityDirection::kRight, {4, 0}}, Case{GravityDirection::kUp, {4, 4}},
                 Case{GravityDirection::kLeft, {0, 4}}, Case{GravityDirection::kDown, {0, 0}}}) {
    Swipe(c.gravity);
    ASSERT_TRUE(UntilRest()) << c.gravity;
    ExpectAt(block, c.corner);
    ExpectFreeAxis(block, c.gravity);
  }
  EXPECT_FALSE(manager->playerFailed);
}

TEST_F(GravityBlockTest, ABlockOnAFallingBlockIsNotGroundedUntilTheLowerOneLands) {
  Room(0, 0, 2, 6);
  Room(-5, 0, -5, 0);
  // Resting against the ceiling under gravity up; once gravity turns down, `top` lies on `bottom`.
  // The bottom block steps first, so the top one sees it falling while they still touch: it must
  // fall with it rather than stand on it.
  GravityBlock& bottom = Block({1, 5});
  GravityBlock& top = Block({1, 6});
  SetGravity(GravityDirection::kUp);
  Player({-5, 0});
  StartPlay();
  Frames(2);
  Swipe(GravityDirection::kDown);
  bool topGroundedInFlight = false;
  bool bottomFell = false;
  float widestGap = 0;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    if (!bottom.isGrounded) bottomFell = true;
    if (!bottom.isGrounded && top.isGrounded) topGroundedInFlight = true;
    if (!bottom.isGrounded) widestGap = std::max(widestGap, top.Body()->position().y - bottom.Body()->position().y - 1);
  }
  EXPECT_TRUE(bottomFell);
  EXPECT_FALSE(topGroundedInFlight);
  EXPECT_LT(widestGap, 0.02f);  // they fall together
  ASSERT_TRUE(UntilRest());
  ExpectAt(top, {1, 1});
  ExpectAt(bottom, {1, 0});
  EXPECT_TRUE(top.isGrounded);
  EXPECT_TRUE(bottom.isGrounded);
}

TEST_F(GravityBlockTest, ABlockComingDownOnTheStandingPlayerKillsIt) {
  // Under gravity right the block rests against the right wall three cells above the player.
  Room(0, 0, 1, 3);
  SetGravity(GravityDirection::kRight);
  GravityBlock& block = Block({1, 3});
  PlayerController& player = Player({1, 0});
  StartPlay();
  ASSERT_TRUE(UntilRest());
  ASSERT_FALSE(manager->playerFailed);
  Swipe(GravityDirection::kDown);
  ASSERT_TRUE(UntilRest());
  EXPECT_TRUE(manager->playerFailed);
  EXPECT_TRUE(manager->IsInState<LevelFailedState>());
  EXPECT_EQ(manager->killerName, block.gameObject().name());
  EXPECT_FALSE(manager->hazardDeath);
  EXPECT_TRUE(player.deathMarked);
}

TEST_F(GravityBlockTest, ABlockMeetingThePlayerDuringAFallMarksItAndKillsItOnLanding) {
  // Under gravity up the player hangs from a block with the floor close below. Gravity turns
  // down: the player turns on the spot while the block already falls onto it, both in the fall.
  // The block only marks the player; the landing's check kills it.
  Room(0, 0, 0, 1);
  SetGravity(GravityDirection::kUp);
  GravityBlock& block = Block({0, 1});
  PlayerController& player = Player({0, 0});
  StartPlay();
  ASSERT_TRUE(UntilRest());
  ASSERT_FALSE(manager->playerFailed);
  Swipe(GravityDirection::kDown);
  Frames(2);
  EXPECT_TRUE(player.deathMarked);
  EXPECT_FALSE(manager->playerFailed);
  EXPECT_TRUE(manager->IsInState<FallingState>());
  ASSERT_TRUE(UntilRest());
  EXPECT_TRUE(manager->playerFailed);
  EXPECT_EQ(manager->killerName, block.gameObject().name());
}

TEST_F(GravityBlockTest, DevicePushesAndMovesStartOnlyTowardAFreeCell) {
  Room(0, 0, 4, 1);
  Room(-5, 0, -5, 0);
  GravityBlock& block = Block({0, 0});
  Player({-5, 0});
  StartPlay();
  ASSERT_TRUE(UntilRest());

  // The wall on the left and the floor refuse; nothing changes.
  for (int dir : {GravityDirection::kLeft, GravityDirection::kDown}) {
    EXPECT_FALSE(block.TryPush(dir, false, 0, 0)) << dir;
    EXPECT_FALSE(block.TryMoveFromHere(dir, 0, 0, 1)) << dir;
    EXPECT_FALSE(block.isSliding || block.isMoving) << dir;
    ExpectAt(block, {0, 0});
  }

  // A push slides at 2 units a second and stops at its target.
  ASSERT_TRUE(block.TryPush(GravityDirection::kRight, true, 2, 0));
  EXPECT_FALSE(block.TryPush(GravityDirection::kRight, true, 2, 0));  // busy
  Seconds(0.5);
  EXPECT_NEAR(block.Body()->position().x, 1, 0.05f);
  Seconds(1);
  ExpectAt(block, {2, 0});
  block.StopMove();
  EXPECT_FALSE(block.isSliding);

  // A timed move from where the block is, and one that starts elsewhere.
  int settled = 0;
  engine::GameObject& counter = engine::GameObject::Create("Counter");
  GameEventBus::StartListening(GameEvent::BlockSettled, engine::Action<>(
                                                            &counter, [&settled] { ++settled; }, 1));
  ASSERT_TRUE(block.TryMoveFromHere(GravityDirection::kRight, 3, 0, 0.5f));
  EXPECT_FLOAT_EQ(block.moveSpeed, 2);
  ExpectAt(block, {2, 0});
  Seconds(1);
  ExpectAt(block, {3, 0});
  EXPECT_TRUE(block.justSettled);
  EXPECT_FALSE(block.isMoving);
  EXPECT_EQ(settled, 1);
  ASSERT_TRUE(block.TryMove(GravityDirection::kUp, 1, 1, 0.5f, 1, 0));
  ExpectAt(block, {1, 0});
  Seconds(0.25f);
  EXPECT_NEAR(block.Body()->position().y, 0.5f, 0.05f);
  Seconds(0.75f);
  EXPECT_EQ(settled, 2);
  ASSERT_TRUE(UntilRest());
  ExpectAt(block, {1, 0});  // it falls back once the move is over
}

TEST_F(GravityBlockTest, TheContactSoundGrowsQuieterWhileBlocksLandAndRecoversOnTheNextFall) {
  Room(0, 0, 3, 3);
  Room(-5, 0, -5, 0);
  GravityBlock& resting = Block({3, 0});
  GravityBlock& falling = Block({0, 2});
  Player({-5, 0});
  StartPlay();
  ASSERT_TRUE(UntilRest());
  // The falling block's landing on the floor was heard: every block's volume went down a step.
  EXPECT_FLOAT_EQ(resting.audioSource->volume(), 0.9f);
  EXPECT_FLOAT_EQ(falling.audioSource->volume(), 0.9f);
  const float expected[] = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.3f, 0.3f};
  float volume = 0.9f;
  for (float want : expected) {
    GameEventBus::TriggerEvent(GameEvent::BlockLanded);
    if (volume > 0.3f) volume -= 0.1f;
    EXPECT_FLOAT_EQ(resting.audioSource->volume(), volume);
    EXPECT_NEAR(resting.audioSource->volume(), want, 1e-5f);
  }
  Swipe(GravityDirection::kUp);  // a fall starts: back to full volume
  Frames(1);
  EXPECT_FLOAT_EQ(resting.audioSource->volume(), 1);
}

TEST_F(GravityBlockTest, APlayerStandingOnABlockIsReleasedWhenGravityTurns) {
  Room(0, 0, 2, 2);
  GravityBlock& block = Block({1, 0});
  GravityBlock& alone = Block({2, 0});
  PlayerController& player = Player({1, 1});
  StartPlay();
  ASSERT_TRUE(UntilRest());
  ASSERT_EQ(block.player.Get(), &player);
  EXPECT_EQ(alone.player.Get(), nullptr);
  Swipe(GravityDirection::kLeft);
  Frames(1);
  EXPECT_EQ(block.player.Get(), nullptr);
  EXPECT_TRUE(player.moveVelocity == Vector2(100, 100));
  ASSERT_TRUE(UntilRest());
  EXPECT_FALSE(manager->playerFailed);
}
