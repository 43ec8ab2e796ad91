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
