/*
 * Turns the JSON text of a level file into the tile and device records of a LevelData. Reader goes
 * through the document in a fixed order: gravity first, because devices without a facing turn
 * against it, then the legend, then the map whose characters the legend explains, and last the
 * portal links, which need the indices of the placed records. The first problem ends the read with
 * a message and false. The registered asset loader wraps this, choosing the world whose wall
 * sprites are used and passing a failure on through the asset file.
 */
#include "gameplay/building/level_file_reader.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/asset_loaders.h"
#include "engine/core/data_node.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/content_names.h"
#include "gameplay/gravity/gravity_direction.h"

namespace gameplay {

using engine::DataNode;
using engine::Vector2;
using engine::Vector3;

namespace {

// Consulted when a legend device gives no facing: these kinds then face up, the others against
// gravity.
bool IsBlock(std::string_view device) {
  return device == names::kGravityBlockDevice || device == names::kBreakableBlockDevice ||
         device == names::kCarrierBlockDevice;
}

constexpr char kEmpty = '.';
constexpr char kWall = '#';
constexpr char kStart = 'P';
constexpr char kGoal = 'G';
constexpr char kCollectible = '*';
constexpr char kGravityBlock = 'B';
// Must list the same characters as the constants above. One missing here could be defined in a
// legend, yet the switch in ReadCell would still give it the fixed meaning.
constexpr std::string_view kFixedCharacters = ".#PG*B";
// A name's position is its direction code, so "down" is 0 and "left" is 3; reordering the list
// would turn devices and gravity.
constexpr std::array<std::string_view, 4> kDirectionNames = {"down", "right", "up", "left"};

// Defaults of the device parameters a level file may leave out.
constexpr float kDefaultConveyorSpeed = 2.0f;

// Gives -1 for an unknown name, which the callers report as an error.
int DirectionCode(std::string_view name) {
  for (size_t i = 0; i < kDirectionNames.size(); ++i)
    if (kDirectionNames[i] == name) return static_cast<int>(i);
  return -1;
}

// Lasers count as timed, so they accept the timing fields as well as their own "variant".
bool IsTimedKind(std::string_view name) {
  return name == names::kTimedExtenderDevice || name == names::kGravitySwitchDevice || name == names::kLaserDevice;
}

/// One thing of a legend entry, before it is placed in its cells.
struct LegendThing {
  // Selects which of the two records below is used; the other keeps its defaults.
  bool isTile = false;
  LevelTileRecord tile;
  LevelDeviceRecord device;
  // When false, ReadCell chooses the direction as it places the device.
  bool facingGiven = false;
  bool detailGiven = false;  ///< The tile's detail position is an offset from its cell.
  char link = 0;             ///< The partner portal's character, or 0.
};

// Good for one read only: rows, use counts and portal indices pile up in the members and are not
// reset. It keeps references to the constructor's arguments, which must outlive it.
class Reader {
 public:
  Reader(const std::string& worldKey, const LevelFileReader::SpriteSource& sprites, LevelData& level,
         std::string& error)
      : worldKey_(worldKey), sprites_(sprites), level_(level), error_(error) {}

  bool Read(const DataNode& root) {
    if (!root.IsObject()) return Fail("a level file holds one object with \"gravity\", \"map\" and \"legend\"");
    // Unknown names are refused, so a misspelt "legend" is reported instead of being taken for a
    // level without one.
    for (const std::string& key : root.Keys())
      if (key != "gravity" && key != "map" && key != "legend")
        return Fail(fmt::format("unknown field '{}' (known: gravity, map, legend)", key));
    if (!ReadGravity(root["gravity"])) return false;
    if (!ReadLegend(root["legend"])) return false;
    if (!ReadMap(root["map"])) return false;
    return LinkPortals();
  }

 private:
  // Returns false so that a caller can store the message and leave in one statement.
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }
  bool FailEntry(char key, std::string_view message) {
    return Fail(fmt::format("legend entry '{}': {}", key, message));
  }

  // Gravity may be left out: gravity_ is then down, and level_.initialGravity stays as it was, 0
  // in a new LevelData.
  bool ReadGravity(const DataNode& node) {
    gravity_ = GravityDirection::kDown;
    if (node.IsMissing()) return true;
    // A value that is not a string takes the same -1 path as an unknown name, so one message
    // covers both.
    gravity_ = node.IsString() ? DirectionCode(node.AsString()) : -1;
    if (gravity_ < 0) return Fail("gravity: expected \"down\", \"right\", \"up\" or \"left\", got " + node.Dump());
    level_.initialGravity = gravity_;
    return true;
  }

  // Without a legend the map can still use the fixed characters.
  bool ReadLegend(const DataNode& node) {
    if (node.IsMissing()) return true;
    if (!node.IsObject()) return Fail("legend: expected an object of characters, got " + node.Dump());
    for (const std::string& key : node.Keys()) {
      // The size is in bytes, so a character that takes several bytes in UTF-8 is refused too. The
      // range leaves out the space and control characters.
      if (key.size() != 1 || static_cast<unsigned char>(key[0]) < 0x21 || static_cast<unsigned char>(key[0]) > 0x7e)
        return Fail(fmt::format("legend entry '{}': a key is one visible ASCII character", key));
      const char c = key[0];
      if (kFixedCharacters.find(c) != std::string_view::npos)
        return FailEntry(c, "the character has a fixed meaning (. # P G * B)");
      const DataNode value = node[key];
      std::vector<LegendThing> things;
      // A list puts several things into the same cell; their records are later added in list
      // order.
      if (value.IsArray()) {
        if (value.Size() == 0) return FailEntry(c, "an empty list");
        for (size_t i = 0; i < value.Size(); ++i)
          if (!ReadThing(c, value[i], things)) return false;
      } else if (!ReadThing(c, value, things)) {
        return false;
      }
      legend_[c] = std::move(things);
    }
    return true;
  }

  bool ReadThing(char key, const DataNode& node, std::vector<LegendThing>& out) {
    if (!node.IsObject()) return FailEntry(key, "expected an object or a list of objects, got " + node.Dump());
    LegendThing thing;
    const bool isDevice = node.Has("device"), isTile = node.Has("tile");
    // Equal values mean that both names are present or neither is, and both cases are errors.
    if (isDevice == isTile) return FailEntry(key, "each thing names either a \"device\" or a \"tile\"");
    return isTile ? ReadTile(key, node, thing, out) : ReadDevice(key, node, thing, out);
  }

  // Fields can come in any order, since none depends on another. Those left out keep the record's
  // defaults: no rotation, size 1 by 1 and the detail position out of sight.
  bool ReadTile(char key, const DataNode& node, LegendThing& thing, std::vector<LegendThing>& out) {
    thing.isTile = true;
    LevelTileRecord& tile = thing.tile;
    for (const std::string& field : node.Keys()) {
      const DataNode v = node[field];
      if (field == "tile") {
        if (!v.IsString() || v.AsString().empty()) return FailEntry(key, "tile: expected a prefab name");
        tile.kind = v.AsString();
      } else if (field == "rotation") {
        const long long angle = v.AsInt(-1);
        if (!v.IsInteger() || (angle != 0 && angle != 90 && angle != 180 && angle != 270))
          return FailEntry(key, "rotation: expected 0, 90, 180 or 270, got " + v.Dump());
        tile.rotation = Vector3(0, 0, static_cast<float>(angle));
      } else if (field == "size") {
        // Written as !(x > 0) rather than x <= 0, so that a value that is not a number fails as
        // well.
        if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber() || !(v[0].AsFloat() > 0) ||
            !(v[1].AsFloat() > 0))
          return FailEntry(key, "size: expected [width, height] above 0, got " + v.Dump());
        tile.size = Vector2(v[0].AsFloat(), v[1].AsFloat());
      } else if (field == "detail") {
        if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber())
          return FailEntry(key, "detail: expected [x, y] from the cell's lower left corner, got " + v.Dump());
        // Still an offset here. ReadCell adds the cell to it, and only when detailGiven is set, so
        // the out-of-sight default is never shifted.
        tile.detailPosition = Vector3(v[0].AsFloat(), v[1].AsFloat(), 0);
        thing.detailGiven = true;
      } else {
        return FailEntry(key, fmt::format("unknown tile field '{}' (known: tile, rotation, size, detail)", field));
      }
    }
    out.push_back(std::move(thing));
    return true;
  }

  // The name is read before the other fields because it decides the defaults and which fields are
  // allowed, whatever order the file has them in.
  bool ReadDevice(char key, const DataNode& node, LegendThing& thing, std::vector<LegendThing>& out) {
    LevelDeviceRecord& device = thing.device;
    if (!node["device"].IsString() || node["device"].AsString().empty())
      return FailEntry(key, "device: expected a prefab name");
    device.name = node["device"].AsString();
    const bool timed = IsTimedKind(device.name), conveyor = device.name == names::kConveyorDevice;
    const bool laser = device.name == names::kLaserDevice, portal = device.name == names::kPortalDevice;
    // Overrides the record's own defaults, which are all true: a legend device starts running, on
    // and without the variant look unless its fields say otherwise.
    device.flagA = false;
    device.flagB = true;
    device.flagC = false;
    // Other kinds keep -1 in both numbers, apart from the belt direction of a conveyor and the
    // link of a portal.
    if (timed) device.intA = device.intB = 0;
    if (conveyor) {
      device.intA = 1;
      device.floatA = kDefaultConveyorSpeed;
    }
    for (const std::string& field : node.Keys()) {
      const DataNode v = node[field];
      // These helpers capture the current field and value by reference and are made anew for each
      // field. Each returns false once it has stored an error, so callers just pass that on.
      auto notFor = [&] { return FailEntry(key, fmt::format("'{}' does not apply to a {}", field, device.name)); };
      // Here and in the next two helpers, out is the single value to set; it hides the function's
      // list of the same name.
      auto flag = [&](bool& out) {
        if (!v.IsBool()) return FailEntry(key, fmt::format("{}: expected true or false, got {}", field, v.Dump()));
        out = v.AsBool();
        return true;
      };
      auto index = [&](int& out) {
        const long long i = v.AsInt(-1);
        if (!v.IsInteger() || i < 0 || i > 2)
          return FailEntry(key, fmt::format("{}: expected a duration index 0, 1 or 2, got {}", field, v.Dump()));
        out = static_cast<int>(i);
        return true;
      };
      // The finite check is needed because infinity passes the test for above 0.
      auto positive = [&](float& out) {
        if (!v.IsNumber() || !(v.AsFloat() > 0) || !std::isfinite(v.AsFloat()))
          return FailEntry(key, fmt::format("{}: expected a number above 0, got {}", field, v.Dump()));
        out = v.AsFloat();
        return true;
      };
      if (field == "device") continue;
      if (field == "facing") {
        device.direction = v.IsString() ? DirectionCode(v.AsString()) : -1;
        if (device.direction < 0)
          return FailEntry(key, "facing: expected \"down\", \"right\", \"up\" or \"left\", got " + v.Dump());
        thing.facingGiven = true;
      } else if (field == "length") {
        if (!positive(device.length)) return false;
        // A second limit on top of the helper's: 0.5 is positive but refused here, while 1.5 is
        // accepted.
        if (device.length < 1) return FailEntry(key, "length: a device covers at least its own cell");
      } else if (field == "height") {
        if (!positive(device.height)) return false;
      } else if (field == "stopped" || field == "on") {
        if (!timed) return notFor();
        if (!flag(field == "stopped" ? device.flagA : device.flagB)) return false;
      } else if (field == "variant") {
        if (!laser) return notFor();
        if (!flag(device.flagC)) return false;
      } else if (field == "onTime" || field == "offTime") {
        if (!timed) return notFor();
        if (!index(field == "onTime" ? device.intA : device.intB)) return false;
      } else if (field == "belt") {
        if (!conveyor) return notFor();
        if (!v.IsInteger() || (v.AsInt() != 1 && v.AsInt() != -1))
          return FailEntry(key, "belt: expected 1 or -1, got " + v.Dump());
        device.intA = static_cast<int>(v.AsInt());
      } else if (field == "speed") {
        if (!conveyor) return notFor();
        if (!positive(device.floatA)) return false;
      } else if (field == "link") {
        if (!portal) return notFor();
        if (!v.IsString() || v.AsString().size() != 1)
          return FailEntry(key, "link: expected the legend character of the other portal, got " + v.Dump());
        // Only the character is noted. Whether it names a usable portal can't be known before the
        // whole map is read, so LinkPortals checks it.
        thing.link = v.AsString()[0];
      } else {
        return FailEntry(key, fmt::format("unknown device field '{}' (known: device, facing, length, height, stopped, "
                                          "on, variant, onTime, offTime, belt, speed, link)",
                                          field));
      }
    }
    out.push_back(std::move(thing));
    return true;
  }

  // Works in two passes: all rows are stored and measured first, because a wall looks at the row
  // below it as well as at the one above.
  bool ReadMap(const DataNode& node) {
    // A missing map fails here too, since it is not an array. Size is asked only of an array.
    if (!node.IsArray() || node.Size() != static_cast<size_t>(LevelFileReader::kRows))
      return Fail(fmt::format("map: expected a list of {} rows, got {}", LevelFileReader::kRows,
                              node.IsArray() ? std::to_string(node.Size()) + " rows" : node.Dump()));
    for (int r = 0; r < LevelFileReader::kRows; ++r) {
      const DataNode row = node[static_cast<size_t>(r)];
      if (!row.IsString()) return Fail(fmt::format("map row {}: expected a string, got {}", r, row.Dump()));
      rows_.push_back(row.AsString());
      if (rows_.back().size() != static_cast<size_t>(LevelFileReader::kColumns))
        return Fail(
            fmt::format("map row {}: {} characters, a row has {}", r, rows_.back().size(), LevelFileReader::kColumns));
    }
    for (int r = 0; r < LevelFileReader::kRows; ++r)
      for (int c = 0; c < LevelFileReader::kColumns; ++c)
        if (!ReadCell(r, c)) return false;
    return true;
  }

  // Cells outside the map count as open, so a wall at the rim has no neighbour on that side. The
  // bounds test also lets AddWall ask about any neighbour without checking first.
  bool IsWall(int r, int c) const {
    if (r < 0 || r >= LevelFileReader::kRows || c < 0 || c >= LevelFileReader::kColumns) return false;
    return rows_[static_cast<size_t>(r)][static_cast<size_t>(c)] == kWall;
  }

  bool ReadCell(int r, int c) {
    const char ch = rows_[static_cast<size_t>(r)][static_cast<size_t>(c)];
    if (ch == kEmpty) return true;
    // The cell's lower left corner. Row 0 is the top, so y falls by 1 with each row. The builder's
    // lift is subtracted in advance, since LevelBuilder raises the whole level once it is built.
    const Vector3 cell(static_cast<float>(LevelFileReader::kLeftColumnX + c),
                       static_cast<float>(LevelFileReader::kTopRowY - r - LevelFileReader::kBuilderLift), 0);
    const bool outer = c == 0 || c == LevelFileReader::kColumns - 1;
    // Empty cells have already returned, so an outer column may have gaps but no devices, tiles or
    // collectibles.
    if (outer && ch != kWall)
      return Fail(fmt::format("map row {}, column {}: '{}' in an outer column, which holds walls only", r, c, ch));
    // The side away from gravity: with gravity down, a device without its own facing looks up.
    const int upright = GravityDirection::Opposite(gravity_);
    switch (ch) {
      case kWall:
        AddWall(r, c, cell);
        return true;
      case kStart:
        AddDevice(LevelDeviceRecord(std::string(names::kStartDevice), upright, cell, 1, 1), cell);
        return true;
      case kGoal:
        AddDevice(LevelDeviceRecord(std::string(names::kGoalDevice), upright, cell, 1, 1), cell);
        return true;
      case kGravityBlock:
        AddDevice(LevelDeviceRecord(std::string(names::kGravityBlockDevice), GravityDirection::kUp, cell, 1, 1), cell);
        return true;
      case kCollectible:
        // The null sprite keeps the prefab's own picture.
        level_.tiles.emplace_back(std::string(names::kCollectibleTile), nullptr, 0, 0, cell, Vector3(), Vector2(1, 1));
        return true;
      default:
        break;
    }
    auto entry = legend_.find(ch);
    if (entry == legend_.end())
      return Fail(
          fmt::format("map row {}, column {}: unknown character '{}' (neither fixed nor in the legend)", r, c, ch));
    // Counts cells, not things: a character with three things in its list adds 1 per cell.
    // LinkPortals relies on this count.
    ++uses_[ch];
    for (const LegendThing& thing : entry->second) {
      if (thing.isTile) {
        // Works on a copy, because the same legend entry may be placed in many cells.
        LevelTileRecord tile = thing.tile;
        tile.position = cell;
        if (thing.detailGiven) tile.detailPosition = cell + tile.detailPosition;
        level_.tiles.push_back(std::move(tile));
        continue;
      }
      LevelDeviceRecord device = thing.device;
      // Blocks are the same whichever way they face: they stand unturned, so their box keeps its cell.
      if (!thing.facingGiven) device.direction = IsBlock(device.name) ? GravityDirection::kUp : upright;
      // The current list size is the index this device is about to get, so both lines must run
      // before AddDevice: with four devices present, the new one is noted as record 4.
      if (thing.link) portals_.push_back({ch, thing.link, level_.devices.size()});
      if (device.name == names::kPortalDevice) portalIndex_[ch].push_back(level_.devices.size());
      // Comes after the direction is settled, because the position is computed from it.
      AddDevice(std::move(device), cell);
    }
    return true;
  }

  void AddWall(int r, int c, Vector3 cell) {
    // Each neighbouring wall adds its own bit: above 1, right 2, below 4, left 8. The sum runs
    // from 0, standing alone, to 15, enclosed. A wall with neighbours to the right and below gets
    // 2 + 4 = 6 and so the sprite numbered kWallNumberBase + 6.
    const int mask = (IsWall(r - 1, c) ? 1 : 0) | (IsWall(r, c + 1) ? 2 : 0) | (IsWall(r + 1, c) ? 4 : 0) |
                     (IsWall(r, c - 1) ? 8 : 0);
    engine::Sprite* sprite = nullptr;
    // With no world key or no sprite source, the sprite stays null and the wall keeps its prefab's
    // look.
    if (!worldKey_.empty() && sprites_)
      sprite = sprites_(
          fmt::format(fmt::runtime(names::kWallSpriteFormat), worldKey_, LevelFileReader::kWallNumberBase + mask));
    // No rotation is set: the shape of corners and edges comes from the chosen sprite alone.
    level_.tiles.emplace_back(std::string(names::kWallTile), sprite, 0, 0, cell, Vector3(), Vector2(1, 1));
  }

  // Replaces whatever position the record came with by the pivot for its direction and length, so
  // callers can pass the bare cell.
  void AddDevice(LevelDeviceRecord device, Vector3 cell) {
    device.position = LevelFileReader::DevicePosition(cell, device.direction, device.length);
    level_.devices.push_back(std::move(device));
  }

  /// Each link names a legend character that stands once in the map and holds one portal.
  bool LinkPortals() {
    // Runs after the map because a partner may stand in a later cell than the portal that links to
    // it.
    for (const PendingLink& link : portals_) {
      // Were the character placed twice, two portals would claim the same partner.
      if (uses_[link.from] != 1)
        return FailEntry(link.from,
                         fmt::format("a linked portal stands once in the map, not {} times", uses_[link.from]));
      auto partner = portalIndex_.find(link.to);
      // Refuses a portal linked to itself, a character that placed no portal, and one that placed
      // several, where the target would be ambiguous.
      if (link.to == link.from || partner == portalIndex_.end() || partner->second.size() != 1)
        return FailEntry(link.from, fmt::format("link '{}' is not another legend entry holding one portal", link.to));
      if (uses_[link.to] != 1)
        return FailEntry(link.from, fmt::format("its partner '{}' stands {} times in the map, a portal once", link.to,
                                                uses_[link.to]));
      // Writes one direction only. If the portal in record 3 links to the one in record 7, record
      // 3 gets intA 7; record 7 keeps -1 unless its own entry has a link.
      level_.devices[link.device].intA = static_cast<int>(partner->second.front());
    }
    return true;
  }

  // A link found while reading the map, held back until every portal has its index.
  struct PendingLink {
    char from;
    char to;
    size_t device;  ///< Index of the linking portal's record.
  };

  const std::string& worldKey_;
  const LevelFileReader::SpriteSource& sprites_;
  LevelData& level_;
  std::string& error_;
  int gravity_ = GravityDirection::kDown;
  std::map<char, std::vector<LegendThing>> legend_;
  std::vector<std::string> rows_;
  // Number of map cells per legend character; fixed characters are not counted.
  std::map<char, int> uses_;
  // Record indices of the portals that each legend character placed.
  std::map<char, std::vector<size_t>> portalIndex_;
  std::vector<PendingLink> portals_;
};

/// The world number at the front of a level file's name ("2-5.json" is world 2), or -1.
int WorldOfFile(const std::filesystem::path& path) {
  const std::string stem = path.stem().string();
  size_t digits = 0;
  while (digits < stem.size() && stem[digits] >= '0' && stem[digits] <= '9') ++digits;
  // Needs one to four digits followed by a dash: "12-3" gives 12, while "2" and "test" give -1.
  // The limit of four keeps the number within what stoi can convert without throwing.
  if (digits == 0 || digits > 4 || digits >= stem.size() || stem[digits] != '-') return -1;
  return std::stoi(stem.substr(0, digits));
}

/// The world's art key from the catalogue, or empty when there is no game manager or no such world.
std::string WorldKeyOf(int world) {
  foundation::GameManager* game = foundation::GameManager::Instance();
  // The order matters: the game pointer is tested before its catalogue is used, and the catalogue
  // must be loaded before its world count is compared.
  if (world < 0 || !game || !game->LevelCatalog().Loaded() || world >= game->LevelCatalog().GetWorldCount()) return {};
  return game->LevelCatalog().GetWorldKey(world);
}

}  // namespace

// Finds the pivot from which a device, turned to its direction, covers its cell and extends right
// or up from there. For cell (4, 5) and length 3: up gives (4, 5), down (7, 6), right (4, 8) and
// left (5, 5). So up and down span x 4 to 7, while right and left span y 5 to 8. Height plays no
// part.
Vector3 LevelFileReader::DevicePosition(Vector3 cell, int direction, float length) {
  switch (direction) {
    case GravityDirection::kDown:
      return cell + Vector3(length, 1, 0);
    case GravityDirection::kRight:
      return cell + Vector3(0, length, 0);
    case GravityDirection::kLeft:
      return cell + Vector3(1, 0, 0);
    default:
      return cell;
  }
}

// On failure the level may already hold part of the records, so a caller must not use it when this
// returns false.
bool LevelFileReader::Read(std::string_view text, const std::string& file, const std::string& worldKey,
                           const SpriteSource& sprites, LevelData& level, std::string& error) {
  // Set before parsing, so the level knows its file even if the text is not valid JSON.
  level.sourceFile = file;
  auto document = engine::DataDocument::Parse(text, file, error);
  if (!document) return false;
  Reader reader(worldKey, sprites, level, error);
  return reader.Read(document->Root());
}

void LevelFileReader::RegisterLoader() {
  engine::AssetLoaders::Register<LevelData>({".json"}, [](engine::AssetFile& file) -> std::unique_ptr<LevelData> {
    auto level = std::make_unique<LevelData>();
    // A file standing in for a level (a tool's try-out) has no world in its name: it takes the
    // world being played.
    int world = WorldOfFile(file.path);
    // Without a game manager the world stays -1; WorldKeyOf then gives an empty key and the walls
    // get no sprite of their own.
    if (world < 0)
      if (foundation::GameManager* game = foundation::GameManager::Instance()) world = game->currentWorld;
    const std::string worldKey = WorldKeyOf(world);
    // Wall art is optional while a world's art is missing: a wall without it keeps the prefab's sprite.
    SpriteSource sprites = [&file](const std::string& key) -> engine::Sprite* {
      // The message about a sprite that can't be had is dropped on purpose, so it does not fail
      // the level.
      std::string ignored;
      // The cast gives null for a null result or an asset of another type, which AddWall stores as
      // no sprite.
      return dynamic_cast<engine::Sprite*>(file.Use(key, typeid(engine::Sprite), ignored));
    };
    std::string error;
    if (!Read(file.bytes, file.path, worldKey, sprites, *level, error)) {
      // The message travels in the asset file, and the partly filled level is freed on return.
      file.error = error;
      return nullptr;
    }
    return level;
  });
}

}  // namespace gameplay
