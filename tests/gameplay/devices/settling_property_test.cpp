// In any room of walls and blocks, every swipe leaves the player and each block in the cell that
// sliding along gravity predicts, unless a block comes to rest on the player and crushes it:
// nothing sticks on a seam, sinks, jitters or ends between cells. Seeded random rooms are played
// through the real level states at several frame rates, and compared once everything is still.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "gameplay/devices/level_fixture.h"

using namespace gameplay;
using engine::Vector2;

namespace {

std::string Text(Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

/// The room's inner cells: x from kLeft, y from kBottom.
constexpr int kLeft = -3, kBottom = 0, kWidth = 6, kHeight = 6;
constexpr int kRooms = 40;
constexpr int kSwipesPerRoom = 6;
/// How close to its cell's corner a block must come to rest.
constexpr float kCornerTolerance = 2e-3f;
/// The player's position lies this far from the floor of its cell along gravity.
constexpr float kStandingOffset = 0.41f;
constexpr float kStandingTolerance = 0.02f;

struct Cell {
  int x = 0, y = 0;
  bool operator<(const Cell& o) const { return x != o.x ? x < o.x : y < o.y; }
  bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
};

/// A room and the plain prediction of where its bodies come to rest.
struct RoomMap {
  std::vector<Cell> walls;
  std::vector<Cell> blocks;  ///< Index i is the i-th block made.
  Cell player;

  bool Inside(Cell c) const {
    return c.x >= kLeft && c.x < kLeft + kWidth && c.y >= kBottom && c.y < kBottom + kHeight;
  }
  bool IsWall(Cell c) const { return !Inside(c) || std::find(walls.begin(), walls.end(), c) != walls.end(); }

  /// Slides every body along gravity d as far as it goes, the ones furthest along first. Returns
  /// whether a block ends on the player, against gravity.
  bool Settle(int d) {
    Vector2 g = GravityDirection::ToVector2(d);
    const int dx = static_cast<int>(g.x), dy = static_cast<int>(g.y);
    std::vector<Cell*> bodies;
    for (Cell& b : blocks) bodies.push_back(&b);
    bodies.push_back(&player);
    std::sort(bodies.begin(), bodies.end(),
              [&](const Cell* a, const Cell* b) { return a->x * dx + a->y * dy > b->x * dx + b->y * dy; });
    std::vector<Cell> taken;
    for (Cell* body : bodies) {
      for (;;) {
        Cell next{body->x + dx, body->y + dy};
        if (IsWall(next) || std::find(taken.begin(), taken.end(), next) != taken.end()) break;
        *body = next;
      }
      taken.push_back(*body);
    }
    Cell above{player.x - dx, player.y - dy};
    return std::find(blocks.begin(), blocks.end(), above) != blocks.end();
  }
};

RoomMap RandomRoom(std::mt19937& random) {
  RoomMap room;
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<Cell> free;
  for (int x = kLeft; x < kLeft + kWidth; ++x)
    for (int y = kBottom; y < kBottom + kHeight; ++y) {
      int roll = percent(random);
      if (roll < 15)
        room.walls.push_back({x, y});
      else if (roll < 30)
        room.blocks.push_back({x, y});
      else
        free.push_back({x, y});
    }
  if (free.empty()) free.push_back(room.blocks.back()), room.blocks.pop_back();
  room.player = free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(random)];
  return room;
}

std::string Describe(const RoomMap& room) {
  std::string text;
  for (int y = kBottom + kHeight - 1; y >= kBottom; --y) {
    for (int x = kLeft; x < kLeft + kWidth; ++x) {
      Cell c{x, y};
      char ch = '.';
      if (room.IsWall(c)) ch = '#';
      if (std::find(room.blocks.begin(), room.blocks.end(), c) != room.blocks.end()) ch = 'B';
      if (room.player == c) ch = 'P';
      text += ch;
    }
    text += '\n';
  }
  return text;
}

class SettlingTest : public gameplay::testing::LevelTest, public ::testing::WithParamInterface<int> {
 protected:
  /// Compares every body with the prediction; false (after reporting) on the first mismatch.
  bool Matches(const RoomMap& room, const std::vector<GravityBlock*>& made, const std::string& context) {
    for (size_t i = 0; i < made.size(); ++i) {
      Vector2 p = made[i]->Body()->position();
      Vector2 want(static_cast<float>(room.blocks[i].x), static_cast<float>(room.blocks[i].y));
      if (std::fabs(p.x - want.x) > kCornerTolerance || std::fabs(p.y - want.y) > kCornerTolerance) {
        ADD_FAILURE() << context << "block " << i << " rests at " << Text(p) << ", predicted " << Text(want);
        return false;
      }
    }
    PlayerController& player = *manager->character;
    Vector2 p = player.Body()->position();
    Cell at{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    // How far the player stands above the floor of its cell, along gravity.
    Vector2 down = GravityDirection::ToVector2(manager->gravity);
    Vector2 floor = Vector2(static_cast<float>(room.player.x), static_cast<float>(room.player.y)) +
                    Vector2(0.5f, 0.5f) + down * 0.5f;
    float height = Vector2::Dot(floor - p, down);
    if (!(at == room.player) || std::fabs(height - kStandingOffset) > kStandingTolerance) {
      ADD_FAILURE() << context << "the player rests at " << Text(p) << ", predicted in cell (" << room.player.x << ", "
                    << room.player.y << ")";
      return false;
    }
    return true;
  }
};

}  // namespace

TEST_P(SettlingTest, EverySwipeEndsWhereSlidingPredicts) {
  fps = GetParam();
  std::mt19937 random(1234);
  int swipesChecked = 0, crushes = 0;
  for (int r = 0; r < kRooms; ++r) {
    RoomMap room = RandomRoom(random);
    // Each room is a level of its own.
    TearDown();
    SetUp();
    for (int x = kLeft - 1; x <= kLeft + kWidth; ++x)
      for (int y = kBottom - 1; y <= kBottom + kHeight; ++y) {
        Cell c{x, y};
        if (room.IsWall(c)) Wall(Vector2(static_cast<float>(x), static_cast<float>(y)));
      }
    std::vector<GravityBlock*> made;
    for (Cell b : room.blocks) made.push_back(&Block(Vector2(static_cast<float>(b.x), static_cast<float>(b.y))));
    Player(Vector2(static_cast<float>(room.player.x), static_cast<float>(room.player.y)));
    const std::string start = Describe(room);
    StartPlay();
    int gravity = GravityDirection::kDown;
    std::string history = "at " + std::to_string(fps) + " fps, room " + std::to_string(r) + ":\n" + start + "swipes:";
    bool crushed = room.Settle(gravity);
    for (int s = 0; s <= kSwipesPerRoom; ++s) {
      if (s > 0) {
        int next = std::uniform_int_distribution<int>(0, 2)(random);
        gravity = (gravity + 1 + next) % 4;
        history += " " + std::to_string(gravity);
        crushed = room.Settle(gravity);
        Swipe(gravity);
      }
      ASSERT_TRUE(UntilRest()) << history << "\nnever came to rest";
      ASSERT_EQ(manager->playerFailed, crushed)
          << history << "\n"
          << (crushed ? "a block rests on the player, who lives" : "the player died: " + manager->killerName);
      if (crushed) {
        ++crushes;
        break;
      }
      ASSERT_TRUE(Matches(room, made, history + "\n")) << "expected:\n" << Describe(room);
      ++swipesChecked;
    }
  }
  // Both ways a swipe can end are seen, and most rooms are played past their first swipe.
  EXPECT_GE(swipesChecked, kRooms * 2);
  EXPECT_GT(crushes, 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SettlingTest, ::testing::Values(30, 60, 144));
