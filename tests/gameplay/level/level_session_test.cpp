// One attempt's counters: the star rating against the thresholds, the clamped moves and the time text.
#include "gameplay/level/level_session.h"

#include <gtest/gtest.h>

#include "engine/core/world_fixture.h"
#include "foundation/events/game_event_bus.h"

using gameplay::LevelSession;

// Checks a session's counters by setting its fields directly and calling its methods, with no
// frames run; the bus created in setup carries the move-change events that the second test counts.
class LevelSessionTest : public fallwise::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::GameObject::Create("Bus").AddComponent<foundation::GameEventBus>();
    session = &engine::GameObject::Create("Session").AddComponent<LevelSession>();
    session->starThresholds = {10, 7, 5};
  }
  LevelSession* session = nullptr;
};

TEST_F(LevelSessionTest, StarsFollowTheThresholds) {
  // Each threshold is inclusive: 7 moves still earn three stars, 8 drop to two, and anything above
  // 10 leaves one.
  const struct { int moves, stars; } rows[] = {{0, 4}, {5, 4}, {6, 3}, {7, 3}, {8, 2}, {10, 2}, {11, 1}, {99, 1}};
  for (const auto& r : rows) {
    session->moves = r.moves;
    EXPECT_EQ(session->GetStarRating(), r.stars) << r.moves << " moves";
  }
}

TEST_F(LevelSessionTest, MovesStayWithinTheRangeAndTimeReadsAsMinutesAndSeconds) {
  int changes = 0;
  foundation::GameEventBus::StartListening(foundation::GameEvent::MovesChanged,
                                           engine::Action<>(
                                               nullptr, [&changes] { ++changes; }, 1));
  session->moves = 2;
  session->AddMoves(-5);
  EXPECT_EQ(session->Moves(), 0);
  session->moves = 97;
  // 97 + 5 would be 102, so the count stops at 99.
  session->AddMoves(5);
  EXPECT_EQ(session->Moves(), 99);
  // Only the two AddMoves calls notify, clamped or not; assigning the field raises nothing.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(session->GetBestMovesText(), "0");  // no lookup yet: the field's default
  session->elapsedTime = 125.9f;
  // The fraction is dropped, not rounded: 125 s is 2 * 60 + 5, with seconds padded to two digits.
  EXPECT_EQ(session->GetTimeText(), "2:05");
  EXPECT_EQ(session->minutes, 2);
  EXPECT_EQ(session->seconds, 5);
}
