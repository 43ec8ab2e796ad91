// The world content picker on the game's own level names: which lists a world gets, the first pick,
// the draws from every list, the avoided recent picks and the fallback for empty lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "foundation/boot_fixture.h"
#include "gameplay/content_names.h"
#include "gameplay/gameplay_types.h"
#include "gameplay/level/world_content_picker.h"

namespace gameplay {
namespace {

class WorldContentPickerTest : public foundation::testing::BootTest {
 protected:
  // Must be the first call in a test: it boots the game and sets `game`, which NamesOf
  // dereferences. The picker belongs to its game object, so the reference is not the caller's to
  // delete.
  WorldContentPicker& Picker() {
    RegisterGameplayTypes();
    game = Boot();
    EXPECT_NE(game, nullptr);
    return engine::GameObject::Create("Picker").AddComponent<WorldContentPicker>();
  }
  /// The names of world `w` in level order.
  std::vector<std::string> NamesOf(int w) const {
    std::vector<std::string> out;
    // The index is not checked, so `w` must be a world that the table holds; a negative one would
    // turn into a huge index.
    for (const auto& entry : game->LevelNameTable()[static_cast<size_t>(w)].levels) out.push_back(entry.name);
    return out;
  }
  static std::vector<std::string> Names(const std::vector<foundation::LevelNameEntry>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const auto& entry : list) out.push_back(entry.name);
    return out;
  }
  // Takes `a` by value and appends `b`, leaving the caller's lists alone. Order matters, since the
  // results are compared element by element.
  static std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  foundation::GameManager* game = nullptr;
};

TEST_F(WorldContentPickerTest, EachWorldGetsWorldZeroAndItsPredecessorNearAndTheWorldsBetweenFar) {
  WorldContentPicker& picker = Picker();
  // The cases below index worlds 0 to 3 without a check, and later tests use world 4, so a shorter
  // table has to stop the test here.
  ASSERT_GE(game->LevelNameTable().size(), 5u);
  struct Case {
    int world;
    std::vector<std::string> nearList, farList;
  };
  // For world 3 the near list is world 0 then world 2, which leaves world 1 as far. World 1's
  // predecessor is world 0 itself, and it is listed only once.
  const Case cases[] = {
      {0, {}, {}},
      {-1, {}, {}},
      {1, NamesOf(0), {}},
      {2, Join(NamesOf(0), NamesOf(1)), {}},
      {3, Join(NamesOf(0), NamesOf(2)), NamesOf(1)},
      {4, Join(NamesOf(0), NamesOf(3)), Join(NamesOf(1), NamesOf(2))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    picker.Pick(3);  // a pick before, so that Init has a history to clear
    picker.Init(c.world);
    EXPECT_EQ(Names(picker.nearList), c.nearList);
    EXPECT_EQ(Names(picker.farList), c.farList);
    EXPECT_TRUE(picker.history.empty());
    EXPECT_EQ(picker.lastSource, -1);
    EXPECT_EQ(picker.lastIndex, -1);
  }
}

TEST_F(WorldContentPickerTest, TheFirstPickAfterAResetIsTheAskedLevel) {
  WorldContentPicker& picker = Picker();
  for (int world : {0, 2, 4}) {
    SCOPED_TRACE(world);
    picker.Init(world);
    // Levels count from zero, so 5 asks for the sixth name.
    EXPECT_EQ(picker.Pick(5), NamesOf(world)[5]);
    // The result is ignored because only the first pick is fixed; this one just adds history for
    // the reset to clear.
    picker.Pick(5);
    picker.ResetHistory();
    // A different level from before, so a name left over from the earlier picks would not match.
    EXPECT_EQ(picker.Pick(2), NamesOf(world)[2]);
    EXPECT_EQ(picker.history.size(), 1u);
  }
}

TEST_F(WorldContentPickerTest, LaterWorldsDrawFromEveryListAndEarlierOnesNeverFromFar) {
  WorldContentPicker& picker = Picker();
  // A fixed seed makes the draws the same on every run.
  engine::Random::InitState(7);
  struct Case {
    int world;
    bool farExpected;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
    SCOPED_TRACE(c.world);
    picker.Init(c.world);
    std::set<int> sources;
    // So many draws make it very unlikely that a list in use is never chosen, which the source
    // checks after the loop rely on.
    for (int i = 0; i < 400; ++i) {
      const std::string name = picker.Pick(9);
      // Worlds 1 and 2 have an empty far list, so a draw from it would show up here as the
      // fallback name.
      ASSERT_NE(name, names::kUnknownLevelName);
      sources.insert(picker.lastSource);
      const std::vector<foundation::LevelNameEntry>& list =
          picker.lastSource == WorldContentPicker::kCandidates
              ? picker.candidates
              : (picker.lastSource == WorldContentPicker::kNear ? picker.nearList : picker.farList);
      const std::vector<std::string> listed = Names(list);
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
      EXPECT_LE(picker.history.size(), WorldContentPicker::kHistoryLength);
    }
    EXPECT_TRUE(sources.count(WorldContentPicker::kCandidates));
    EXPECT_TRUE(sources.count(WorldContentPicker::kNear));
    // A set counts 0 or 1, so this checks both directions: far must appear for worlds 3 and 4 and
    // must not for 1 and 2.
    EXPECT_EQ(sources.count(WorldContentPicker::kFar) == 1, c.farExpected);
  }
}

TEST_F(WorldContentPickerTest, APickAvoidsTheLastThreeFromTheSameList) {
  WorldContentPicker& picker = Picker();
  engine::Random::InitState(3);
  picker.Init(4);
  picker.Pick(9);
  for (int i = 0; i < 300; ++i) {
    // Copied before the call, because Pick adds its own choice to the history and would then
    // always find itself there.
    const std::vector<std::pair<int, int>> before(picker.history.begin(), picker.history.end());
    picker.Pick(9);
    // Source and index are compared together, so index 4 in the near list is no repeat of index 4
    // in the far list.
    const std::pair<int, int> pick{picker.lastSource, picker.lastIndex};
    // The newest candidate may come back through its own rule; every other index is avoided.
    if (pick.first == WorldContentPicker::kCandidates && pick.second == static_cast<int>(picker.candidates.size()) - 1)
      continue;
    EXPECT_EQ(std::count(before.begin(), before.end(), pick), 0) << "pick " << i;
  }
}

TEST_F(WorldContentPickerTest, AnUnknownWorldOrAnEmptyListGivesTheFallbackText) {
  WorldContentPicker& picker = Picker();
  picker.Init(9);
  EXPECT_EQ(picker.Pick(0), names::kUnknownLevelName);
  // No candidates: a level before the world's first.
  picker.Init(3);
  for (int i = 0; i < 50; ++i) {
    const std::string name = picker.Pick(-1);
    // A draw that lands on the empty candidates gives the fallback and is accepted; any other
    // result must come from one of the two remaining lists.
    if (picker.candidates.empty() && name == std::string(names::kUnknownLevelName)) continue;
    EXPECT_TRUE(picker.lastSource == WorldContentPicker::kNear || picker.lastSource == WorldContentPicker::kFar)
        << name;
  }
  // Emptied near and far lists.
  engine::Random::InitState(11);
  picker.Init(3);
  // The lists are emptied after Init, which would otherwise fill them again.
  picker.nearList.clear();
  picker.farList.clear();
  // Uses up the first pick, which would return the asked level without a draw and so say nothing
  // about empty lists.
  picker.Pick(4);
  int fallbacks = 0;
  // Each comparison adds 1 for a fallback and 0 otherwise. The count must end strictly between 0
  // and 200, because draws from the candidates still succeed while those from the emptied lists do
  // not.
  for (int i = 0; i < 200; ++i) fallbacks += picker.Pick(4) == names::kUnknownLevelName;
  EXPECT_GT(fallbacks, 0);
  EXPECT_LT(fallbacks, 200);
}

}  // namespace
}  // namespace gameplay
