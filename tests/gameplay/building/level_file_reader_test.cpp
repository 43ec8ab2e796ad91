// Reading level files: the map's cells into tile and device records, the legend's stacks, turned
// goals and portal links, the mistakes with their row or legend entry, and the asset loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/resources.h"
#include "gameplay/building/level_builder.h"
#include "gameplay/building/level_file_reader.h"
#include "gameplay/content_names.h"
#include "gameplay/gameplay_types.h"
#include "gameplay/gravity/gravity_direction.h"
#include "support/log_guard.h"

namespace gameplay {
namespace {

using engine::Vector2;
using engine::Vector3;
using fallwise::testing::ExpectLog;

/// A map of 17 rows of 12 characters, '.' everywhere except the rows given (row index, text).
std::vector<std::string> Map(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> map(LevelFileReader::kRows, std::string(LevelFileReader::kColumns, '.'));
  // The text replaces the whole row with no check of its length, so a text that is too short or
  // too long reaches the reader as it is. A row index must be below 17.
  for (const auto& [r, text] : rows) map[static_cast<size_t>(r)] = text;
  return map;
}

// Joins the JSON by hand and escapes nothing, so rows must not hold quotes or backslashes. The
// legend goes in as raw JSON, which lets a test pass a faulty one, and the key is left out when no
// legend is given.
std::string File(const std::vector<std::string>& map, const std::string& gravity = "down",
                 const std::string& legend = "") {
  std::string text = "{\"gravity\": \"" + gravity + "\", \"map\": [";
  for (size_t i = 0; i < map.size(); ++i) text += (i ? ", \"" : "\"") + map[i] + "\"";
  text += "]";
  if (!legend.empty()) text += ", \"legend\": " + legend;
  return text + "}";
}

// Keeps the level behind a shared pointer, so record pointers taken from it stay good while the
// result is copied or moved. Assigning a new result to the same variable drops the old level, and
// such pointers with it.
struct ReadResult {
  bool ok = false;
  std::shared_ptr<LevelData> level = std::make_shared<LevelData>();
  std::string error;
  std::vector<std::string> spriteKeys;  ///< The wall art asked for, in order.
};

// Reads text straight from memory. The file name passed on serves as the label in error messages,
// and no such file has to exist. On failure ok is false and error holds the message.
ReadResult Read(const std::string& text, const std::string& worldKey = "steps") {
  ReadResult result;
  // Notes each key and hands back no sprite, so the choice of wall art can be checked without any
  // pictures. The reference to result is used during the Read call below, while result is alive.
  LevelFileReader::SpriteSource sprites = [&result](const std::string& key) -> engine::Sprite* {
    result.spriteKeys.push_back(key);
    return nullptr;
  };
  result.ok = LevelFileReader::Read(text, "levels/0-3.json", worldKey, sprites, *result.level, result.error);
  return result;
}

// Finds the first record of that name in list order, or null. The pointer leads into the level's
// own list, so it must not outlive the level or a change to that list.
const LevelDeviceRecord* Device(const LevelData& level, std::string_view name) {
  for (const auto& d : level.devices)
    if (d.name == name) return &d;
  return nullptr;
}

TEST(LevelFileReaderTest, ReadsWallsStartGoalCollectibleAndBlockAtTheirCells) {
  // Column c of row r is the world cell (c - 6, 10 - r), held less the lift of 2: record (c - 6, 8 - r).
  ReadResult read = Read(File(Map({{4, "..###......."},  //
                                   {5, "..#P.*.B.G#."},
                                   {6, "..########.."}})));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.level->initialGravity, GravityDirection::kDown);

  std::vector<LevelTileRecord> walls;
  const LevelTileRecord* collectible = nullptr;
  for (const auto& t : read.level->tiles) {
    if (t.kind == names::kWallTile) walls.push_back(t);
    if (t.kind == names::kCollectibleTile) collectible = &t;
  }
  // Rows 4, 5 and 6 in turn. In row 5 just columns 2 and 10 are walls; the start, collectible,
  // block and goal between them do not count.
  ASSERT_EQ(walls.size(), 3u + 2u + 8u);
  EXPECT_TRUE(walls[0].position.Equals(Vector3(-4, 4, 0)));  // row 4, column 2
  ASSERT_TRUE(collectible);
  // Row 5, column 5 gives (5 - 6, 8 - 5).
  EXPECT_TRUE(collectible->position.Equals(Vector3(-1, 3, 0)));
  EXPECT_TRUE(collectible->size == Vector2(1, 1));

  // Wall art by neighbours: bit 0 above, 1 right, 2 below, 3 left; number 20 + mask, in map order.
  ASSERT_EQ(read.spriteKeys.size(), walls.size());
  // Right counts 2 and below counts 4, so the mask is 6 and the number 26.
  EXPECT_EQ(read.spriteKeys[0], "art/tiles/steps/wall_26");      // (4,2): right and below
  // Walls stand to the right and left, 2 + 8 = 10. The cell below holds the start, which is not a
  // wall and adds nothing.
  EXPECT_EQ(read.spriteKeys[1], "art/tiles/steps/wall_30");      // (4,3): right, below, left
  // The wall to the left is the only neighbour: 20 + 8 = 28. The cell below is empty.
  EXPECT_EQ(read.spriteKeys[2], "art/tiles/steps/wall_28");      // (4,4): below, left
  EXPECT_EQ(read.spriteKeys[3], "art/tiles/steps/wall_25");      // (5,2): above, below
  EXPECT_EQ(read.spriteKeys[4], "art/tiles/steps/wall_20");      // (5,10): alone
  EXPECT_EQ(read.spriteKeys[5], "art/tiles/steps/wall_23");      // (6,2): above and right
  // The goal above adds nothing either, so this wall gets the same number as (4,4).
  EXPECT_EQ(read.spriteKeys.back(), "art/tiles/steps/wall_28");  // (6,9): left only, the goal above

  // Upright under gravity down: the start and goal face up, so they stand unrotated on their cell.
  const LevelDeviceRecord* start = Device(*read.level, names::kStartDevice);
  const LevelDeviceRecord* goal = Device(*read.level, names::kGoalDevice);
  const LevelDeviceRecord* block = Device(*read.level, names::kGravityBlockDevice);
  ASSERT_TRUE(start && goal && block);
  EXPECT_EQ(start->direction, GravityDirection::kUp);
  // Facing up adds no offset, so the record position is the cell itself: column 3 of row 5 gives
  // (3 - 6, 8 - 5).
  EXPECT_TRUE(start->position.Equals(Vector3(-3, 3, 0)));
  EXPECT_TRUE(goal->position.Equals(Vector3(3, 3, 0)));
  EXPECT_TRUE(block->position.Equals(Vector3(1, 3, 0)));
  EXPECT_EQ(block->direction, GravityDirection::kUp);

  // Without a world key the walls keep the prefab's art.
  ReadResult plain = Read(File(Map({{5, "..#P...G.#.."}})), "");
  ASSERT_TRUE(plain.ok) << plain.error;
  EXPECT_TRUE(plain.spriteKeys.empty());
}

TEST(LevelFileReaderTest, DevicesCoverTheirOwnCellsInEveryFacing) {
  // Whatever the facing and length, the builder's anchor of the record is the cell the map names.
  for (int gravity = 0; gravity < 4; ++gravity) {
    // The order must follow the direction numbers, since the loop index picks the name and is also
    // compared with the gravity that was read.
    static const char* kNames[] = {"down", "right", "up", "left"};
    ReadResult read = Read(File(Map({{8, "...P....G..."}}), kNames[gravity]));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.level->initialGravity, gravity);
    const LevelDeviceRecord* start = Device(*read.level, names::kStartDevice);
    ASSERT_TRUE(start);
    // Devices with no facing of their own stand upright, which means facing against gravity: down
    // gives up, right gives left.
    EXPECT_EQ(start->direction, GravityDirection::Opposite(gravity)) << kNames[gravity];
    EXPECT_TRUE(
        LevelBuilder::GetAnchorPosition(true, start->direction, start->position, 1, 1).Equals(Vector3(-3, 0, 0)))
        << kNames[gravity] << " " << start->position.ToString();
  }
  for (const char* facing : {"down", "right", "up", "left"}) {
    // With length 3 the record position shifts by facing and length together, so the anchor has to
    // be worked back with the same length. Column 4 of row 8 is the cell (-2, 0) in each case.
    const std::string legend = std::string(R"({"a": {"device": "Laser", "facing": ")") + facing + R"(", "length": 3}})";
    ReadResult read = Read(File(Map({{8, "....a......."}}), "down", legend));
    ASSERT_TRUE(read.ok) << read.error;
    const LevelDeviceRecord* laser = Device(*read.level, names::kLaserDevice);
    ASSERT_TRUE(laser);
    EXPECT_EQ(laser->length, 3);
    EXPECT_TRUE(
        LevelBuilder::GetAnchorPosition(true, laser->direction, laser->position, 3, 1).Equals(Vector3(-2, 0, 0)))
        << facing << " " << laser->position.ToString();
  }
  // The offsets themselves, for length 1.
  EXPECT_TRUE(LevelFileReader::DevicePosition({2, 3, 0}, 0, 1).Equals(Vector3(3, 4, 0)));
  // A device facing right is turned by 270 degrees about its lower left corner, which swings it
  // below that corner. One unit up brings it back over its cell.
  EXPECT_TRUE(LevelFileReader::DevicePosition({2, 3, 0}, 1, 1).Equals(Vector3(2, 4, 0)));
  // Facing up is the unturned pose, so nothing is added.
  EXPECT_TRUE(LevelFileReader::DevicePosition({2, 3, 0}, 2, 1).Equals(Vector3(2, 3, 0)));
  // Facing left is a turn by 90 degrees, which swings the device to the left of its corner. One
  // unit to the right makes up for it.
  EXPECT_TRUE(LevelFileReader::DevicePosition({2, 3, 0}, 3, 1).Equals(Vector3(3, 3, 0)));
}

TEST(LevelFileReaderTest, LegendStacksThingsTurnsGoalsAndSetsDeviceParameters) {
  const std::string legend = R"({
    "x": [{"tile": "MossDetail", "rotation": 90, "size": [2, 1], "detail": [0.5, 0.25]},
          {"device": "TimedExtender", "facing": "right", "stopped": true, "on": false, "onTime": 2, "offTime": 1},
          {"device": "TimedExtender", "facing": "left"}],
    "g": {"device": "Goal", "facing": "left"},
    "l": {"device": "Laser", "variant": true, "height": 0.5},
    "c": {"device": "Conveyor", "facing": "up", "belt": -1, "speed": 1.5}})";
  ReadResult read = Read(File(Map({{8, "..x.g.l.c..."}}), "right", legend));
  ASSERT_TRUE(read.ok) << read.error;
  // The stack under 'x' puts one tile and two devices on a single cell; the other characters add
  // devices only.
  ASSERT_EQ(read.level->tiles.size(), 1u);
  const LevelTileRecord& detail = read.level->tiles[0];
  EXPECT_EQ(detail.kind, "MossDetail");
  // The quarter turn does not shift the recorded position, which stays the plain cell of row 8,
  // column 2.
  EXPECT_TRUE(detail.position.Equals(Vector3(-4, 0, 0)));
  EXPECT_TRUE(detail.rotation.Equals(Vector3(0, 0, 90)));
  EXPECT_TRUE(detail.size == Vector2(2, 1));
  // The detail is given relative to the cell and stored as a position: (-4 + 0.5, 0 + 0.25).
  EXPECT_TRUE(detail.detailPosition.Equals(Vector3(-3.5f, 0.25f, 0)));

  ASSERT_EQ(read.level->devices.size(), 5u);
  // A stack's devices keep the order in which the legend lists them.
  const LevelDeviceRecord& first = read.level->devices[0];
  const LevelDeviceRecord& second = read.level->devices[1];
  EXPECT_EQ(first.name, names::kTimedExtenderDevice);
  EXPECT_EQ(first.direction, GravityDirection::kRight);
  // Facing right at length 1 adds (0, 1) to the cell (-4, 0).
  EXPECT_TRUE(first.position.Equals(Vector3(-4, 1, 0)));
  // The extender's settings go into the general fields: stopped to flagA, on to flagB, onTime to
  // intA and offTime to intB.
  EXPECT_TRUE(first.flagA);
  EXPECT_FALSE(first.flagB);
  EXPECT_EQ(first.intA, 2);
  EXPECT_EQ(first.intB, 1);
  // Left out: running, on, the first durations.
  EXPECT_EQ(second.direction, GravityDirection::kLeft);
  EXPECT_FALSE(second.flagA);
  EXPECT_TRUE(second.flagB);
  // Durations left out become 0 here, not the -1 that a bare device record starts with.
  EXPECT_EQ(second.intA, 0);
  EXPECT_EQ(second.intB, 0);

  const LevelDeviceRecord* goal = Device(*read.level, names::kGoalDevice);
  ASSERT_TRUE(goal);
  EXPECT_EQ(goal->direction, GravityDirection::kLeft);  // turned, not upright (gravity right would give left too)
  const LevelDeviceRecord* laser = Device(*read.level, names::kLaserDevice);
  ASSERT_TRUE(laser);
  EXPECT_EQ(laser->direction, GravityDirection::kLeft);  // upright under gravity right
  EXPECT_TRUE(laser->flagC);
  EXPECT_EQ(laser->height, 0.5f);
  const LevelDeviceRecord* conveyor = Device(*read.level, names::kConveyorDevice);
  ASSERT_TRUE(conveyor);
  // What intA holds depends on the device: the belt for a conveyor, the on time for an extender,
  // the partner's index for a portal. A change to the field touches all three.
  EXPECT_EQ(conveyor->intA, -1);
  EXPECT_EQ(conveyor->floatA, 1.5f);

  // A goal turned against an upright one: under gravity down the plain goal faces up.
  ReadResult turned = Read(File(Map({{8, "..G.g......."}}), "down", R"({"g": {"device": "Goal", "facing": "down"}})"));
  ASSERT_TRUE(turned.ok) << turned.error;
  ASSERT_EQ(turned.level->devices.size(), 2u);
  // Records follow the map from left to right, so the plain goal in column 2 comes before the
  // turned one in column 4.
  EXPECT_EQ(turned.level->devices[0].direction, GravityDirection::kUp);
  EXPECT_EQ(turned.level->devices[1].direction, GravityDirection::kDown);
  EXPECT_TRUE(turned.level->devices[1].position.Equals(Vector3(-1, 1, 0)));  // the cell (-2, 0) + (1, 1)
}

TEST(LevelFileReaderTest, BlocksFromTheLegendStandUnturnedUnderAnyGravity) {
  const std::string legend = R"({"b": {"device": "BreakableBlock"}, "k": {"device": "CarrierBlock"},
                                "t": {"device": "BreakableBlock", "facing": "left"}})";
  ReadResult read = Read(File(Map({{8, "..b.k.t....."}}), "right", legend));
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.level->devices.size(), 3u);
  // Other devices would face left under gravity right, as the laser does in the test before; a
  // block without a facing takes up instead.
  EXPECT_EQ(read.level->devices[0].direction, GravityDirection::kUp);
  // Column 2 of row 8, with no offset because up adds none.
  EXPECT_TRUE(read.level->devices[0].position.Equals(Vector3(-4, 0, 0)));  // its own cell's corner
  EXPECT_EQ(read.level->devices[1].direction, GravityDirection::kUp);
  EXPECT_EQ(read.level->devices[2].direction, GravityDirection::kLeft);  // a facing given is kept
}

TEST(LevelFileReaderTest, PortalsLinkToTheRecordOfTheirPartner) {
  const std::string mutual = R"({"a": {"device": "Portal", "link": "b"}, "b": {"device": "Portal", "link": "a"},
                                 "c": {"device": "Portal", "link": "a"}})";
  ReadResult read = Read(File(Map({{3, "..a..B......"}, {9, "...G..P.b..c"}}), "down", mutual));
  // The outer columns 0 and 11 must stay empty, and that holds for legend characters as well as
  // for the fixed ones.
  ASSERT_FALSE(read.ok);  // 'c' sits in the outer column
  EXPECT_NE(read.error.find("map row 9, column 11"), std::string::npos) << read.error;

  // The same map with 'c' moved one column inwards, so its place was the only mistake.
  read = Read(File(Map({{3, "..a..B......"}, {9, "...G..P.b.c."}}), "down", mutual));
  ASSERT_TRUE(read.ok) << read.error;
  std::vector<int> portals;
  // Collects indices into the whole device list, because links use those. With B, G and P standing
  // between the portals, b is the fifth device in map order and has index 4, not 1.
  for (size_t i = 0; i < read.level->devices.size(); ++i)
    if (read.level->devices[i].name == names::kPortalDevice) portals.push_back(static_cast<int>(i));
  ASSERT_EQ(portals.size(), 3u);  // a, b, c in map order
  // The first portal points at one that comes six rows later, so a link can be settled only once
  // the partner's record has its place in the list.
  EXPECT_EQ(read.level->devices[static_cast<size_t>(portals[0])].intA, portals[1]);
  EXPECT_EQ(read.level->devices[static_cast<size_t>(portals[1])].intA, portals[0]);
  EXPECT_EQ(read.level->devices[static_cast<size_t>(portals[2])].intA, portals[0]);  // one way, into a

  ReadResult unlinked = Read(File(Map({{3, "..q........."}}), "down", R"({"q": {"device": "Portal"}})"));
  ASSERT_TRUE(unlinked.ok) << unlinked.error;
  // No partner is -1, since 0 is the index of a real record. The map also has neither start nor
  // goal, and the reader accepts that.
  EXPECT_EQ(unlinked.level->devices[0].intA, -1);
}

TEST(LevelFileReaderTest, MistakesNameTheRowOrTheLegendEntry) {
  // A map that reads without error. The cases built on it change one thing each, so the message
  // found belongs to that change.
  const std::vector<std::string> good = Map({{8, "..#P..G.#..."}});
  std::vector<std::string> shortRow = good;
  shortRow[3] = "...........";
  std::vector<std::string> missingRow = good;
  missingRow.pop_back();
  std::vector<std::string> stray = good;
  // No legend goes with this map, so 'x' has no meaning at column 4.
  stray[12] = "....x.......";
  std::vector<std::string> outer = good;
  outer[5] = "P...........";
  // One linked portal on two cells: a partner could not tell which of the two records to lead to.
  std::vector<std::string> twice = Map({{2, "..p..p......"}});
  std::vector<std::string> once = Map({{2, "..a........."}});
  struct Case {
    std::string text;
    // A part of the message is enough, so wording around it may change, but the row, column or
    // entry it names may not.
    std::string fragment;
  };
  // Most texts go through File; the last three are written out because their fault lies in the
  // outer shape. The final one breaks off inside the list, and for it just the file name is looked
  // for, not the JSON parser's own words.
  const std::vector<Case> cases = {
      {File(shortRow), "map row 3: 11 characters, a row has 12"},
      {File(missingRow), "map: expected a list of 17 rows, got 16 rows"},
      {File(stray), "map row 12, column 4: unknown character 'x'"},
      {File(outer), "map row 5, column 0: 'P' in an outer column"},
      {File(good, "sideways"), "gravity: expected"},
      {File(good, "down", R"({"ab": {"device": "Laser"}})"), "legend entry 'ab'"},
      {File(good, "down", R"({"#": {"device": "Laser"}})"), "legend entry '#': the character has a fixed meaning"},
      {File(good, "down", R"({"a": {"device": "Laser", "colour": 3}})"),
       "legend entry 'a': unknown device field 'colour'"},
      {File(good, "down", R"({"a": {"device": "Laser", "facing": "north"}})"), "legend entry 'a': facing"},
      {File(good, "down", R"({"a": {"device": "Goal", "belt": 1}})"),
       "legend entry 'a': 'belt' does not apply to a Goal"},
      {File(good, "down", R"({"a": {"device": "Laser", "onTime": 3}})"), "legend entry 'a': onTime"},
      {File(good, "down", R"({"a": {"tile": "Moss", "device": "Laser"}})"),
       "legend entry 'a': each thing names either"},
      {File(good, "down", R"({"a": []})"), "legend entry 'a': an empty list"},
      {File(good, "down", R"({"a": {"tile": "Moss", "rotation": 45}})"), "legend entry 'a': rotation"},
      {File(once, "down", R"({"a": {"device": "Portal", "link": "z"}})"), "legend entry 'a': link 'z' is not"},
      {File(twice, "down", R"({"p": {"device": "Portal", "link": "q"}, "q": {"device": "Portal"}})"),
       "legend entry 'p': a linked portal stands once in the map, not 2 times"},
      {"{\"map\": [], \"size\": 3}", "unknown field 'size'"},
      {"[1, 2]", "a level file holds one object"},
      {"{\"map\": [\"...\" ", "levels/0-3.json"},
  };
  for (const Case& c : cases) {
    ReadResult read = Read(c.text);
    EXPECT_FALSE(read.ok) << c.fragment;
    // Failing alone is not enough: a text refused for some other reason is caught here, and both
    // messages are printed.
    EXPECT_NE(read.error.find(c.fragment), std::string::npos) << "wanted: " << c.fragment << "\ngot: " << read.error;
  }
  // A legend entry that the map does not use is fine, and so is a file without a legend.
  EXPECT_TRUE(Read(File(good, "down", R"({"a": {"device": "Laser"}})")).ok);
}

// Goes through Resources and real files, where the tests above hand their text straight to the
// reader.
class LevelAssetTest : public fallwise::testing::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // Level files load as LevelData, a gameplay type, so the types are registered before a test
    // loads one.
    RegisterGameplayTypes();
  }
};

TEST_F(LevelAssetTest, LoadsByNameAndReportsMistakesWithTheFile) {
  fallwise::testing::TempContent content;
  // The load name leaves out the resources folder and the extension: this file is "levels/0-1".
  content.Write("resources/levels/0-1.json", File(Map({{8, "..#P..G.#..."}}), "left"));
  std::vector<std::string> bad = Map({});
  bad[6] = "..";
  content.Write("resources/levels/0-2.json", File(bad));
  UseContent(content.root());

  auto* level = engine::Resources::Load<LevelData>("levels/0-1");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->initialGravity, GravityDirection::kLeft);
  // The start and the goal are the two devices, and the walls in columns 2 and 8 the two tiles.
  EXPECT_EQ(level->devices.size(), 2u);
  EXPECT_EQ(level->tiles.size(), 2u);
  // A copy leaves the loaded asset as it was.
  std::unique_ptr<LevelData> copy = level->Clone();
  copy->devices.clear();
  copy->initialGravity = 0;
  EXPECT_EQ(level->devices.size(), 2u);
  EXPECT_EQ(engine::Resources::Load<LevelData>("levels/0-1"), level);
  EXPECT_EQ(engine::Resources::Load<LevelData>("levels/0-1")->initialGravity, GravityDirection::kLeft);

  {
    // The guard must be in place before the load that logs the error. A level that fails to read
    // comes back as null, not half filled.
    ExpectLog error("levels/0-2.json: map row 6: 2 characters");
    EXPECT_EQ(engine::Resources::Load<LevelData>("levels/0-2"), nullptr);
  }
  EXPECT_EQ(engine::Resources::Load<LevelData>("levels/0-9"), nullptr);  // missing: no message of its own
}

TEST_F(LevelAssetTest, TheGameLevelsRead) {
  // Switches from the temporary folders to the game's own content in the source tree, so a mistake
  // in a listed level file fails here.
  UseContent(std::filesystem::path(FALLWISE_SOURCE_DIR) / "content");
  for (const char* name : {"levels/0-0"}) {
    auto* level = engine::Resources::Load<LevelData>(name);
    ASSERT_TRUE(level) << name;
    EXPECT_TRUE(Device(*level, names::kStartDevice)) << name;
    EXPECT_TRUE(Device(*level, names::kGoalDevice)) << name;
    int collectibles = 0;
    // The comparison adds 1 for a match and 0 otherwise. Exactly one collectible is wanted, so
    // both a missing and a second one fail.
    for (const auto& t : level->tiles) collectibles += t.kind == names::kCollectibleTile;
    EXPECT_EQ(collectibles, 1) << name;
  }
}

// Each shorter way of making a device record leaves the fields it does not take at their defaults.
TEST(LevelDeviceRecordTest, ShortFormsKeepTheDefaultsOfWhatTheyDoNotTake) {
  const engine::Vector3 at(2, 3, 0);
  struct Case {
    LevelDeviceRecord record;
    // The values expected in flagA, flagB and flagC, in that order.
    bool a, b, c;
    int intA, intB;
    float floatA;
  };
  // The types of the arguments after the height choose the form: false goes to flagA, while 3 with
  // 2.5f goes to intA and floatA and leaves the flags true. Writing 0 for false could therefore
  // fill another field. Untouched flags stay true and untouched numbers -1.
  const Case cases[] = {
      {{"d", 1, at, 2, 0.5f}, true, true, true, -1, -1, -1},
      {{"d", 1, at, 2, 0.5f, false}, false, true, true, -1, -1, -1},
      {{"d", 1, at, 2, 0.5f, false, false, 4, 5}, false, false, true, 4, 5, -1},
      {{"d", 1, at, 2, 0.5f, false, false, false, 4, 5}, false, false, false, 4, 5, -1},
      {{"d", 1, at, 2, 0.5f, false, true, false, 4, 5, 1.5f}, false, true, false, 4, 5, 1.5f},
      {{"d", 1, at, 2, 0.5f, 3, 2.5f}, true, true, true, 3, -1, 2.5f},
      {{"d", 1, at, 2, 0.5f, 3, 6, nullptr}, true, true, true, 3, 6, -1},
  };
  for (const Case& c : cases) {
    // The trace is -11 for the first two cases, 45 for the next three, then 29 and 36.
    SCOPED_TRACE(c.intA * 10 + c.intB);
    EXPECT_EQ(c.record.name, "d");
    EXPECT_EQ(c.record.direction, 1);
    EXPECT_EQ(c.record.position, at);
    EXPECT_EQ(c.record.length, 2);
    // Halves are exact in binary, so the floats here can be compared without a tolerance.
    EXPECT_EQ(c.record.height, 0.5f);
    EXPECT_EQ(c.record.flagA, c.a);
    EXPECT_EQ(c.record.flagB, c.b);
    EXPECT_EQ(c.record.flagC, c.c);
    EXPECT_EQ(c.record.intA, c.intA);
    EXPECT_EQ(c.record.intB, c.intB);
    EXPECT_EQ(c.record.floatA, c.floatA);
    // Holds for the forms without a sprite argument and for the last one, which passes null.
    EXPECT_EQ(c.record.sprite.Get(), nullptr);
  }
}

}  // namespace
}  // namespace gameplay
