// Cells shared by several extenders or conveyors are drawn as one piece: the side-set table, the
// extender bases' combined art, and the conveyor tubes' joints and corners.
#include <gtest/gtest.h>

#include "building_fixture.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/assets/content_keys.h"
#include "foundation/assets/theme_content_catalog.h"
#include "gameplay/building/level_tile_skinner.h"
#include "gameplay/building/side_pattern.h"
#include "gameplay/devices/gravity_tube.h"
#include "gameplay/gravity/gravity_direction.h"

namespace gameplay::testing {

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;
using Table = TileSidePatternTable;

// The four single sides share kind 0 and the other eleven sets have a kind each, which makes 15
// sets and 12 kinds. The rotation is looked up by kind, not by side set, so sets that share a kind
// also share its rotation.
TEST(SidePatternTableTest, FifteenSideSetsMakeTwelveKinds) {
  struct Case {
    std::array<bool, 4> sides;  // up, right, down, left
    int kind;
    float rotation;
  };
  const std::vector<Case> cases = {
      {{1, 0, 0, 0}, 0, 0},   {{0, 1, 0, 0}, 0, 0},    {{0, 0, 1, 0}, 0, 0},   {{0, 0, 0, 1}, 0, 0},
      {{1, 0, 1, 0}, 1, 0},   {{0, 1, 0, 1}, 2, 0},    {{1, 1, 0, 0}, 3, 270}, {{1, 0, 0, 1}, 4, 0},
      {{0, 1, 1, 0}, 5, 0},   {{0, 0, 1, 1}, 6, 270},  {{1, 1, 1, 0}, 7, 180}, {{1, 0, 1, 1}, 8, 0},
      {{0, 1, 1, 1}, 9, 270}, {{1, 1, 0, 1}, 10, 270}, {{1, 1, 1, 1}, 11, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Table::KindOf(c.sides), c.kind);
    EXPECT_EQ(Table::RotationOf(c.kind), c.rotation) << c.kind;
  }
  // Four sides give 16 combinations. The empty one has no entry, so looking it up throws instead
  // of returning a kind.
  EXPECT_EQ(Table::Kinds().size(), 15u);
  EXPECT_THROW(Table::KindOf({}), std::out_of_range);

  // The hash: 29, then per side +3 when taken and x23.
  SidePattern none({false, false, false, false});
  EXPECT_EQ(none.GetHashCode(), 29 * 23 * 23 * 23 * 23);
  SidePattern all({true, true, true, true});
  // This is the last step multiplied out: (h + 3) * 23 = h * 23 + 3 * 23. The values run 29, 736,
  // 16997, 391000, 8993069.
  EXPECT_EQ(all.GetHashCode(), (((29 + 3) * 23 + 3) * 23 + 3) * 23 * 23 + 3 * 23);
  EXPECT_EQ(all.hash, all.GetHashCode());
  EXPECT_FALSE(none.Equals(all));
  // The number of sides counts too: a pattern of one side differs from one of two, even though the
  // extra side is not taken.
  EXPECT_FALSE(SidePattern({true}).Equals(SidePattern({true, false})));
  // Two separate objects with the same sides must match, or a lookup with a freshly built pattern
  // would find nothing.
  EXPECT_TRUE(Table::comparer.Equals(SidePattern({false, true}), SidePattern({false, true})));
}

// The tests fill a cell holder with hand-made pieces that have the names and children of real
// devices, then call Skin, which announces LevelBuilt on the event bus. No frame runs between that
// and the checks, so the cells must be redrawn before the trigger returns.
class SkinnerTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    namespace keys = foundation::content_keys;
    const std::string picture = FixtureFile("foundation/tile.png");
    const std::string wav = FixtureFile("audio/tone_stereo_8000.wav");
    // All pictures are copies of one file, so the tests tell sprites apart by object or name, not
    // by looks. The two-digit tile numbers keep name order equal to number order; unpadded, t10
    // would sort before t2.
    for (int i = 0; i < 5; ++i) content.Write(fmt::format("resources/{}/e{}.png", keys::kEdgeTiles, i), picture);
    for (int i = 0; i < 37; ++i) content.Write(fmt::format("resources/{}/t{:02}.png", keys::kTiles, i), picture);
    for (const char* list : {keys::kBlocks, keys::kLasers})
      content.Write(fmt::format("resources/{}/a.png", list), picture);
    std::vector<std::string> clips = {keys::kBlockLanding, keys::kPlayerLanding, keys::kLaserBeam, keys::kDeathFirst,
                                      keys::kDeathSecond};
    for (const char* turn : keys::kGravityTurns) clips.emplace_back(turn);
    for (const char* prefix : {keys::kFootstepPrefix, keys::kPadStepPrefix, keys::kSurfaceStepPrefix,
                               keys::kCarrierStepPrefix, keys::kBeamStepPrefix})
      for (int n = 1; n <= 4; ++n) clips.push_back(prefix + std::to_string(n));
    for (const std::string& clip : clips) content.Write("resources/" + clip + ".wav", wav);
    catalogue = &GameObject::Create("Catalogue").AddComponent<foundation::ThemeContentCatalog>();
    // The load finishes over the following frames, so the task is kept in a local while they run.
    // If the content is still not loaded, the ASSERT below fails in SetUp and the test body is
    // skipped.
    engine::Task<> load = catalogue->LoadCommonContentAsync();
    Frames(2);
    ASSERT_TRUE(catalogue->isCommonLoaded());
    holder = &engine::Instantiate(*builder->cellHolderPrefab);
  }

  /// An extender facing `direction`, with its base child.
  SpriteRenderer& Extender(int direction) {
    GameObject& piece = Piece(std::string(names::kTimedExtenderDevice), direction);
    GameObject& base = GameObject::Create(std::string(names::kDeviceBaseChild));
    base.transform().SetParent(&piece.transform(), false);
    auto& renderer = base.AddComponent<SpriteRenderer>();
    // The name "plain" marks a base that has not been redrawn; the tests check for it later.
    renderer.sprite = engine::Resources::Load<engine::Sprite>("art/plain");
    return renderer;
  }
  /// A conveyor of `length` cells facing `direction`, with its pad and tube children; the tube's component.
  engine::Component& Conveyor(int direction, float length) {
    GameObject& piece = Piece(std::string(names::kConveyorDevice), direction);
    GameObject& pad = GameObject::Create(std::string(names::kConveyorPadChild));
    pad.transform().SetParent(&piece.transform(), false);
    // The conveyor's length is held in the width of the pad's sprite; the tube child is made the
    // same for any length.
    pad.AddComponent<SpriteRenderer>().size = {length, 1};
    GameObject& tube = GameObject::Create(std::string(names::kConveyorTubeChild));
    tube.transform().SetParent(&piece.transform(), false);
    tube.AddComponent<SpriteRenderer>().sprite = engine::Resources::Load<engine::Sprite>("art/plain");
    return tube.AddComponent<GravityTube>();
  }
  // Adds the piece to whatever cell `holder` points at. The facing is carried by the rotation
  // alone, and "(Clone)" is the suffix that instantiated objects get.
  GameObject& Piece(const std::string& name, int direction) {
    GameObject& piece = GameObject::Create(name + "(Clone)");
    piece.transform().SetParent(&holder->transform(), false);
    piece.transform().SetEulerAngles(GravityDirection::ToEuler(direction));
    return piece;
  }
  // The cast is unchecked, so pass only a component returned by Conveyor.
  static std::string StateOf(engine::Component& tube) { return static_cast<GravityTube&>(tube).stateName; }
  void Skin() { foundation::GameEventBus::TriggerEvent(foundation::GameEvent::LevelBuilt); }
  // The skinner's art constants are indices into this list; SetUp writes five edge tiles, so `i`
  // runs from 0 to 4.
  const engine::Sprite* Edge(int i) const { return catalogue->edgeTileSprites()[static_cast<size_t>(i)].Get(); }

  foundation::ThemeContentCatalog* catalogue = nullptr;
  GameObject* holder = nullptr;
};

TEST_F(SkinnerTest, ExtendersOfOneCellShowOneCombinedBase) {
  struct Case {
    std::vector<int> facings;
    int shown;  // index into facings, or -1 for an unchanged cell
    int art;
    float rotation;
    Vector3 position;
  };
  using G = GravityDirection;
  // Rotation and position are local to the shown piece. The offsets undo the shift caused by
  // turning about the lower left corner: a unit square turned by 270 covers y from -1 to 0, so (0,
  // 1) puts it back on its cell, and one turned by 180 needs (1, 1). Two extenders facing up still
  // get new art, while two facing left, or a single one, stay as they were.
  const std::vector<Case> cases = {
      {{G::kUp, G::kRight}, 0, LevelTileSkinner::kCornerArt, 270, {0, 1, 0}},
      {{G::kDown, G::kLeft}, 0, LevelTileSkinner::kCornerArt, 270, {0, 1, 0}},
      {{G::kUp, G::kUp}, 0, LevelTileSkinner::kSingleArt, 0, {0, 0, 0}},
      {{G::kRight, G::kDown, G::kUp}, 2, LevelTileSkinner::kTeeArt, 180, {1, 1, 0}},
      {{G::kRight, G::kLeft}, 0, LevelTileSkinner::kHorizontalPairArt, 0, {0, 0, 0}},
      {{G::kLeft, G::kLeft}, -1, 0, 0, {}},
      {{G::kUp}, -1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.facings));
    // Runs from the last child to the first, because DestroyImmediate removes a child at once and
    // the later ones would move down an index.
    for (int i = holder->transform().childCount() - 1; i >= 0; --i)
      engine::DestroyImmediate(&holder->transform().GetChild(i).gameObject());
    std::vector<SpriteRenderer*> bases;
    for (int facing : c.facings) bases.push_back(&Extender(facing));
    Skin();
    for (size_t i = 0; i < bases.size(); ++i) {
      // With -1 every base stays enabled; otherwise one base carries the combined art and the rest
      // are hidden.
      const bool shown = c.shown < 0 || static_cast<int>(i) == c.shown;
      EXPECT_EQ(bases[i]->enabled(), shown) << i;
      // Hidden bases keep their old sprite, as they are switched off rather than redrawn.
      if (c.shown < 0 || !shown) {
        EXPECT_EQ(bases[i]->sprite->name(), "plain") << i;
        continue;
      }
      EXPECT_EQ(bases[i]->sprite.Get(), Edge(c.art));
      EXPECT_NEAR(bases[i]->transform().localEulerAngles().z, c.rotation, 1e-4f);
      EXPECT_TRUE(bases[i]->transform().localPosition().Equals(c.position));
    }
  }
}

// Two devices share the cell here, but they are of different kinds, so neither the extender rule
// nor the tube rule applies.
TEST_F(SkinnerTest, AnExtenderBesideAConveyorChangesNothing) {
  SpriteRenderer& base = Extender(GravityDirection::kUp);
  engine::Component& tube = Conveyor(GravityDirection::kRight, 1);
  Skin();
  EXPECT_TRUE(base.enabled());
  EXPECT_EQ(base.sprite->name(), "plain");
  EXPECT_EQ(tube.GetComponent<SpriteRenderer>()->sortingOrder, 0);
}

TEST_F(SkinnerTest, ConveyorTubesAreJoinedOrMarkedAsCorners) {
  // Left and right lie on one line, so both tubes become a joint: new sprite, sorting order 1 and
  // the joint state.
  engine::Component& left = Conveyor(GravityDirection::kLeft, 1);
  engine::Component& right = Conveyor(GravityDirection::kRight, 1);
  Skin();
  const engine::Sprite* joint = catalogue->tileSprites()[LevelTileSkinner::kJointSprite].Get();
  for (engine::Component* tube : {&left, &right}) {
    EXPECT_EQ(tube->GetComponent<SpriteRenderer>()->sprite.Get(), joint);
    EXPECT_EQ(tube->GetComponent<SpriteRenderer>()->sortingOrder, 1);
    EXPECT_EQ(StateOf(*tube), names::kTubeJointState);
  }

  // Up and a long right one: the up tube is marked, the long pad is left alone.
  GameObject* second = &engine::Instantiate(*builder->cellHolderPrefab);
  // Conveyor adds to `holder`, so the swap sends the next pieces into a new cell. The first cell
  // keeps its joined pair, and the second Skin runs with both cells present.
  std::swap(holder, second);
  engine::Component& up = Conveyor(GravityDirection::kUp, 1);
  engine::Component& longRight = Conveyor(GravityDirection::kRight, 3);
  Skin();
  EXPECT_EQ(StateOf(up), names::kTubeCornerStateA);
  EXPECT_EQ(up.GetComponent<SpriteRenderer>()->sortingOrder, 1);
  // A corner is marked by state and sorting order; the tube's sprite is left as it was, unlike at
  // a joint.
  EXPECT_EQ(up.GetComponent<SpriteRenderer>()->sprite->name(), "plain");
  // "Tube" is the state of a conveyor that was not touched; its length of 3 sets it apart from the
  // one-cell conveyors above.
  EXPECT_EQ(StateOf(longRight), "Tube");
  EXPECT_EQ(longRight.GetComponent<SpriteRenderer>()->sortingOrder, 0);
}

}  // namespace
}  // namespace gameplay::testing
