#pragma once
// Reads a level file (resources/levels/W-L.json) into a LevelData.
//
//   { "gravity": "down",
//     "map": [ "............", "..#P..*.a#..", ... ],          17 rows of 12 characters
//     "legend": { "a": { "device": "Laser", "facing": "left", "on": true } } }
//
// Column c of row r (from 0, rows from the top) is the world cell whose lower left corner is
// (c - 6, 10 - r); the records hold that less the builder's lift of 2. Fixed characters: '.' empty,
// '#' wall, 'P' the start, 'G' the goal, '*' the collectible, 'B' a gravity block. The start and
// the goal stand upright under the level's gravity. Walls get the art of their neighbours: wall
// number 20 + mask, with bit 0 for a wall above, 1 right, 2 below and 3 left.
//
// Every other character comes from "legend": one thing, or a list of things stacked in the cell.
// A thing is a device or a tile:
//   device   prefab name (required for a device)
//   facing   "down", "right", "up" or "left"; default: upright under the level's gravity
//   length   cells along the device's own x axis (default 1); the cell is the lower left of the
//            cells it covers, which stay '.' in the map; height: its sprite height (default 1)
//   stopped, on, variant    the timed devices' flags (defaults false, true, false)
//   onTime, offTime         the timed devices' duration indices 0..2 (default 0)
//   belt, speed             a conveyor's direction along its belt (1 or -1, default 1) and speed
//   link     a portal's partner: the legend character of the other portal
//   tile     tile prefab name (required for a tile); rotation: 0, 90, 180 or 270; size: [w, h];
//            detail: [x, y] from the cell's corner, where a detail tile puts its second child
// A goal with a facing of its own is a turned goal. Mistakes are reported with the row or the
// legend entry; the asset loader puts the file in front.
#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "gameplay/building/level_data.h"

namespace gameplay {

class LevelFileReader {
 public:
  static constexpr int kRows = 17;
  static constexpr int kColumns = 12;
  /// The world x of column 0 and the world y of row 0's cell.
  static constexpr int kLeftColumnX = -6;
  static constexpr int kTopRowY = 10;
  /// The builder lifts the level by this much.
  static constexpr int kBuilderLift = 2;
  static constexpr int kWallNumberBase = 20;

  /// Finds the sprite of a content key; null when there is none.
  using SpriteSource = std::function<engine::Sprite*(const std::string& key)>;

  /// Reads `text` into `level`. `worldKey` names the world's wall art (empty: the wall prefab's own
  /// sprite). False, with `error` set, when the file has a mistake; `level` is then incomplete.
  static bool Read(std::string_view text, const std::string& file, const std::string& worldKey,
                   const SpriteSource& sprites, LevelData& level, std::string& error);

  /// The record position of a device facing `direction` whose covered cells start at the record cell `cell`:
  /// the inverse of the builder's anchor rule.
  static engine::Vector3 DevicePosition(engine::Vector3 cell, int direction, float length);

  /// Makes LevelData loadable with Resources::Load<LevelData>("levels/W-L").
  static void RegisterLoader();
};

}  // namespace gameplay
