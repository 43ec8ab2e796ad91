// The level builder: devices under the holders of their cells, fillers in the cells of long devices,
// tagged devices apart, tile placement, and a build from a level file that meets missing prefabs.
#include <gtest/gtest.h>

#include "building_fixture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "gameplay/building/placement_info.h"
#include "gameplay/gravity/gravity_direction.h"

namespace gameplay::testing {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using fallwise::testing::ExpectLog;

TEST_F(BuildingTest, ALongDeviceFillsItsExtraCellsEachUnderItsOwnHolder) {
  struct Case {
    int direction;
    float rotation;
    Vector3 anchor;
    std::vector<Vector3> fillers;
  };
  const Case cases[] = {
      {GravityDirection::kUp, 0, {4, 5, 0}, {{5, 5, 0}, {6, 5, 0}}},
      {GravityDirection::kDown, 180, {1, 4, 0}, {{3, 4, 0}, {2, 4, 0}}},
      {GravityDirection::kRight, 270, {4, 2, 0}, {{4, 4, 0}, {4, 3, 0}}},
      {GravityDirection::kLeft, 90, {3, 5, 0}, {{3, 6, 0}, {3, 7, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    Prepare();
    Frames(1);  // the previous case's objects go
    GameObject* rail =
        builder->SpawnDevice("Rail", c.direction, true, true, true, -1, -1, {4, 5, 0}, 3, 0.5f, -1, nullptr);
    ASSERT_TRUE(rail);
    EXPECT_NEAR(rail->transform().eulerAngles().z, c.rotation, 1e-4f);
    EXPECT_TRUE(rail->transform().position().Equals(Vector3(4, 5, 0)));
    EXPECT_TRUE(LevelBuilder::GetAnchorPosition(true, c.direction, {4, 5, 0}, 3, 0.5f).Equals(c.anchor));
    GameObject* holder = Holder(*builder->deviceContainer, c.anchor);
    ASSERT_TRUE(holder);
    EXPECT_EQ(rail->parent(), holder);
    EXPECT_TRUE(rail->GetComponent<SpriteRenderer>()->size == Vector2(3, 0.5f));
    for (const Vector3& cell : c.fillers) {
      GameObject* cellHolder = Holder(*builder->deviceContainer, cell);
      ASSERT_TRUE(cellHolder) << cell.ToString();
      ASSERT_EQ(cellHolder->transform().childCount(), 1);
      GameObject& filler = cellHolder->transform().GetChild(0).gameObject();
      EXPECT_EQ(filler.name(), "Rail(Clone)_Filler");
      EXPECT_TRUE(filler.CompareTag(names::kFillerTag));
      EXPECT_TRUE(filler.transform().position().Equals(cell));
      EXPECT_NEAR(filler.transform().eulerAngles().z, 0, 1e-4f);
      const PlacementInfo* info = filler.GetComponent<PlacementInfo>();
      ASSERT_TRUE(info);
      EXPECT_TRUE(info->anchor.Equals(c.anchor));
      EXPECT_EQ(info->ownerName, "Rail(Clone)");
      EXPECT_EQ(info->direction, c.direction);
    }
    EXPECT_EQ(builder->deviceContainer->childCount(), 3);
  }

  // A fractional length still fills every cell it reaches into; a length of 1 fills none and keeps the size.
  Prepare();
  Frames(1);
  builder->SpawnDevice("Rail", GravityDirection::kUp, true, true, true, -1, -1, {0, 0, 0}, 2.5f, 1, -1, nullptr);
  EXPECT_TRUE(Holder(*builder->deviceContainer, {2, 0, 0}));
  EXPECT_EQ(builder->deviceContainer->childCount(), 3);
  GameObject* shortRail =
      builder->SpawnDevice("Rail", GravityDirection::kUp, true, true, true, -1, -1, {0, -3, 0}, 1, 1, -1, nullptr);
  EXPECT_TRUE(shortRail->GetComponent<SpriteRenderer>()->size == Vector2(1, 0.5f));
  EXPECT_EQ(builder->deviceContainer->childCount(), 4);
}

TEST_F(BuildingTest, DevicesOfOneCellShareAHolderAndTaggedOnesHaveTheirOwn) {
  Prepare();
  // Facing up at (2, 1) and facing left at (3, 1): both anchor at (2, 1).
  GameObject* up =
      builder->SpawnDevice("Rail", GravityDirection::kUp, true, true, true, -1, -1, {2, 1, 0}, 1, 1, -1, nullptr);
  GameObject* left =
      builder->SpawnDevice("Rail", GravityDirection::kLeft, true, true, true, -1, -1, {3, 1, 0}, 1, 1, -1, nullptr);
  GameObject* spikes =
      builder->SpawnDevice("Spikes", GravityDirection::kUp, true, true, true, -1, -1, {2, 1, 0}, 1, 1, -1, nullptr);
  ASSERT_TRUE(up && left && spikes);
  EXPECT_EQ(up->parent(), left->parent());
  EXPECT_EQ(builder->deviceContainer->childCount(), 1);
  ASSERT_EQ(builder->taggedDeviceContainer->childCount(), 1);
  EXPECT_NE(spikes->parent(), up->parent());
  EXPECT_EQ(spikes->parent()->name(), up->parent()->name());
  EXPECT_EQ(up->parent()->name(), "Cell(2.0, 1.0, 0.0)");
  EXPECT_EQ(spikes->parent()->parent(), &builder->taggedDeviceContainer->gameObject());
  // The holder keeps the prefab's pose; only its name and children carry the cell.
  EXPECT_TRUE(up->parent()->transform().position().Equals(Vector3(0, 0, 0)));
}

TEST_F(BuildingTest, TilesAreCorrectedForTheirRotationAndSizedAndSkinned) {
  struct Case {
    int angle;
    Vector3 expected;
  };
  for (const Case& c : std::vector<Case>{{0, {1, 2, 0}},
                                         {90, {4, 2, 0}},
                                         {180, {4, 4, 0}},
                                         {270, {1, 4, 0}},
                                         {-90, {1, 2, 0}},
                                         {360, {1, 2, 0}},
                                         {45, {1, 2, 0}}})
    EXPECT_TRUE(LevelBuilder::ComputePlacement(c.angle, {1, 2, 0}, {3, 2}).Equals(c.expected)) << c.angle;

  Prepare();
  auto* sprite = engine::Resources::Load<engine::Sprite>("art/wall_20");
  GameObject* floor = builder->SpawnTile("Floor", sprite, false, {4, 1, 0}, {0, 0, 90}, {3, 1}, {});
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->parent(), &builder->tileContainer->gameObject());
  auto* renderer = floor->GetComponent<SpriteRenderer>();
  EXPECT_EQ(renderer->sprite.Get(), sprite);
  EXPECT_TRUE(renderer->size == Vector2(3, 1));
  EXPECT_NEAR(floor->transform().eulerAngles().z, 90, 1e-4f);
  // A tile of size 1 keeps its prefab's size; none keeps its prefab's sprite.
  GameObject* small = builder->SpawnTile("Floor", nullptr, false, {0, 0, 0}, {}, {1, 1}, {});
  EXPECT_EQ(small->GetComponent<SpriteRenderer>()->sprite->name(), "plain");
  // A detail tile puts its second child at the detail position.
  GameObject* moss = builder->SpawnTile("MossDetail", nullptr, false, {0, 0, 0}, {}, {1, 1}, {2.5f, 3, 0});
  EXPECT_TRUE(moss->transform().GetChild(1).position().Equals(Vector3(2.5f, 3, 0)));
  EXPECT_TRUE(moss->transform().GetChild(0).position().Equals(Vector3(0, 0, 0)));
}

TEST_F(BuildingTest, ABuildFromALevelFileLeavesOutWhatHasNoPrefabAndStillReportsBuilt) {
  // The first tile record names no prefab; a device named like the filler and an unknown one.
  std::vector<std::string> map(17, "............");
  map[0] = "..u.........";
  map[5] = "..#P.f.n.G#.";
  std::string text = R"({"gravity": "down", "legend": {"u": {"tile": "Unknown"}, "f": {"device": "Filler"},
                         "n": {"device": "Nothing"}}, "map": [)";
  for (size_t i = 0; i < map.size(); ++i) text += (i ? ",\"" : "\"") + map[i] + "\"";
  content.Write("resources/levels/3-7.json", text + "]}");
  {
    ExpectLog tile("a tile record names no tile prefab");
    ExpectLog device("a device record names no device prefab");
    builder->Build(3, 7);
  }
  EXPECT_EQ(counter->count, 1);
  EXPECT_TRUE(builder->transform().position().Equals(LevelBuilder::kLevelOffset));
  EXPECT_TRUE(builder->cellHolders.empty());
  EXPECT_TRUE(builder->taggedCellHolders.empty());

  // Two walls, lifted with the builder: row 5, column 2 is the record cell (-4, 3), the world cell (-4, 5).
  std::vector<GameObject*> tiles = Children(*builder->tileContainer);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_TRUE(tiles[0]->transform().position().Equals(Vector3(-4, 5, 0)));
  // Start and goal, each in its cell's holder: nothing for the filler-named record or the unknown one.
  std::vector<GameObject*> holders = Children(*builder->deviceContainer);
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0]->name(), "Cell(-3.0, 3.0, 0.0)");
  EXPECT_EQ(holders[0]->transform().GetChild(0).gameObject().name(), "Start(Clone)");
  EXPECT_TRUE(holders[0]->transform().GetChild(0).position().Equals(Vector3(-3, 5, 0)));
  EXPECT_EQ(holders[1]->transform().GetChild(0).gameObject().name(), "Goal(Clone)");

  // The walls got their colliders; the prefab's own box goes at the end of the frame.
  EXPECT_EQ(tiles[0]->GetComponents<engine::BoxCollider2D>().size(), 2u);
  Frames(1);
  EXPECT_EQ(tiles[0]->GetComponents<engine::BoxCollider2D>().size(), 1u);

  // A second build empties the containers at the end of its frame.
  {
    ExpectLog tile("a tile record names no tile prefab");
    ExpectLog device("a device record names no device prefab");
    builder->Build(3, 7);
  }
  EXPECT_EQ(builder->tileContainer->childCount(), 4);
  Frames(1);
  EXPECT_EQ(builder->tileContainer->childCount(), 2);
  EXPECT_EQ(counter->count, 2);
}

TEST_F(BuildingTest, TwoPrefabsOfOneNameStopTheBuildBeforeAnythingIsSpawned) {
  std::vector<std::string> map(17, "............");
  map[5] = "..#P.....G#.";
  std::string text = R"({"map": [)";
  for (size_t i = 0; i < map.size(); ++i) text += (i ? ",\"" : "\"") + map[i] + "\"";
  content.Write("resources/levels/0-1.json", text + "]}");
  content.Write("resources/gameplay/devices/more/rail_again.json", R"({"name": "Rail"})");
  {
    ExpectLog error("two prefabs in resources/gameplay/devices are named 'Rail'");
    ExpectLog leave("scene 2 is not in the build list");  // this content has no selection scene to go back to
    builder->Build(0, 1);
  }
  EXPECT_EQ(builder->tileContainer->childCount(), 0);
  EXPECT_EQ(builder->deviceContainer->childCount(), 0);
  EXPECT_EQ(counter->count, 0);
}

}  // namespace
}  // namespace gameplay::testing
