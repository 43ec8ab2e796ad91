// The player's placement geometry on cell edges and the grid.
#include "gameplay/player/player_move_helper.h"

#include <gtest/gtest.h>

using engine::Vector2;
using gameplay::PlayerMoveHelper;

namespace {
void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}
}  // namespace

TEST(PlayerMoveHelperTest, EdgePointsLieHalfAWidthPastTheNearestGridLine) {
  // Walking along x (vertical gravity): the edge toward +x keeps y.
  ExpectNear(PlayerMoveHelper::EdgePoint({1, 0}, {2.9f, 4.41f}, 0.28f, 1, 0.01f), {3.29f, 4.41f});
  ExpectNear(PlayerMoveHelper::EdgePoint({1, 0}, {2.9f, 4.41f}, 0.28f, -1, 0.01f), {2.71f, 4.41f});
  // Walking along y (horizontal gravity): x is kept.
  ExpectNear(PlayerMoveHelper::EdgePoint({0, -1}, {4.41f, 2.2f}, 0.28f, 1, 0.01f), {4.41f, 2.29f});
  ExpectNear(PlayerMoveHelper::EdgePointToward({-1, 0}, {2.9f, 4.41f}, 0.28f, 0.01f), {2.71f, 4.41f});
  ExpectNear(PlayerMoveHelper::EdgePointToward({0, 1}, {4.41f, 2.2f}, 0.28f, 0.01f), {4.41f, 2.29f});
}

TEST(PlayerMoveHelperTest, SettleAndClampWorkAcrossGravity) {
  ExpectNear(PlayerMoveHelper::SettlePoint({2.93f, 4.41f}, 0, 0.01f), {3, 4.41f});
  ExpectNear(PlayerMoveHelper::SettlePoint({4.41f, 2.93f}, 1, 0.01f), {4.41f, 2.99f});
  ExpectNear(PlayerMoveHelper::SettlePoint({2.93f, 4.41f}, 2, 0.01f), {2.98f, 4.41f});
  ExpectNear(PlayerMoveHelper::SettlePoint({1, 1}, 5, 0.01f), {0, 0});
  // Inside one cell: unchanged. Straddling a grid line: pushed to the nearer side.
  ExpectNear(PlayerMoveHelper::CellClamp({2.5f, 4.41f}, 0.28f, 0.01f, 0), {2.5f, 4.41f});
  ExpectNear(PlayerMoveHelper::CellClamp({2.9f, 4.41f}, 0.28f, 0.01f, 0), {2.7f, 4.41f});
  ExpectNear(PlayerMoveHelper::CellClamp({3.1f, 4.41f}, 0.28f, 0.01f, 2), {3.3f, 4.41f});
  ExpectNear(PlayerMoveHelper::CellClamp({2.8f, 4.41f}, 0.28f, 0.01f, 0), {2.7f, 4.41f});
  ExpectNear(PlayerMoveHelper::CellClamp({4.41f, 2.9f}, 0.28f, 0.01f, 1), {4.41f, 2.7f});
  ExpectNear(PlayerMoveHelper::CellClamp({4.41f, 2.9f}, 0.28f, 0.01f, 7), {0, 0});
}
