#pragma once
// A level as data: its tiles, its devices and the gravity it starts in. Levels are loaded from the
// level files under resources/levels (see level_file_reader.h) and copied before the builder uses
// them, so the loaded asset stays as it was read.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/graphics/sprite.h"

namespace gameplay {

/// One tile: a static piece of art (wall, floor, corner, the collectible's tile).
struct LevelTileRecord {
  /// The short form leaves the detail position out of sight, at (0, 0, -10).
  static constexpr engine::Vector3 kNoDetailPosition{0, 0, -10};

  LevelTileRecord() = default;
  LevelTileRecord(std::string kind, engine::Sprite* sprite, int extraIntA, int extraIntB, engine::Vector3 position,
                  engine::Vector3 rotation, engine::Vector2 size, engine::Vector3 detailPosition);
  LevelTileRecord(std::string kind, engine::Sprite* sprite, int extraIntA, int extraIntB, engine::Vector3 position,
                  engine::Vector3 rotation, engine::Vector2 size);

  engine::Vector3 position;  ///< The pivot (lower left corner) before the rotation correction.
  engine::Vector3 rotation;  ///< Euler angles in degrees.
  std::string kind;          ///< The tile prefab's name.
  engine::Vector3 detailPosition = kNoDetailPosition;  ///< World position of a detail tile's second child.
  engine::Vector2 size{1, 1};                          ///< World units; above 1 the sprite is stretched.
  engine::Ref<engine::Sprite> sprite;                  ///< Replaces the prefab's sprite; none keeps it.
  int extraIntA = 0;                                   ///< Authoring data that the game does not read.
  int extraIntB = 0;
};

/// One device: lasers, extenders, switches, conveyors, hazards, the start and the goal.
struct LevelDeviceRecord {
  LevelDeviceRecord() = default;
  LevelDeviceRecord(std::string name, int direction, engine::Vector3 position, float length, float height, bool flagA,
                    bool flagB, bool flagC, int intA, int intB, float floatA, engine::Sprite* sprite);
  LevelDeviceRecord(std::string name, int direction, engine::Vector3 position, float length, float height, bool flagA,
                    bool flagB, bool flagC, int intA, int intB, float floatA);
  LevelDeviceRecord(std::string name, int direction, engine::Vector3 position, float length, float height);
  LevelDeviceRecord(std::string name, int direction, engine::Vector3 position, float length, float height, bool flagA);
  LevelDeviceRecord(std::string name, int direction, engine::Vector3 position, float length, float height, bool flagA,
                    bool flagB, int intA, int intB);
  LevelDeviceRecord(std::string name, int direction, engine::Vector3 position, float length, float height, bool flagA,
                    bool flagB, bool flagC, int intA, int intB);
  LevelDeviceRecord(std::string name, int direction, engine::Vector3 position, float length, float height, int intA,
                    float floatA);
  LevelDeviceRecord(std::string name, int direction, engine::Vector3 position, float length, float height, int intA,
                    int intB, engine::Sprite* sprite);

  std::string name;          ///< The device prefab's name; also selects how the flags and numbers are used.
  engine::Vector3 position;  ///< The device's pivot.
  float length = 1;          ///< Cells along the device's own x axis; above 1 it covers extra cells.
  float height = 1;          ///< Height of the stretched sprite.
  int direction = 0;         ///< The side the device faces (a gravity direction code).
  bool flagA = true;         ///< Timed devices: stopped.
  bool flagB = true;         ///< Timed devices: on at the start.
  bool flagC = true;         ///< Lasers: the variant look and layer rule.
  int intA = -1;             ///< Timed devices: on-time index; conveyors: belt direction; portals: the linked record.
  int intB = -1;             ///< Timed devices: off-time index.
  float floatA = -1;         ///< Conveyors: belt speed in units per second.
  engine::Ref<engine::Sprite> sprite;  ///< Replaces the prefab's sprite; none keeps it.
};

class LevelData final : public engine::Asset {
 public:
  /// A copy with its own lists; the copy refers to the same sprites.
  std::unique_ptr<LevelData> Clone() const;

  std::vector<LevelTileRecord> tiles;
  std::vector<LevelDeviceRecord> devices;
  std::string sourceFile;  ///< The level file it was read from, for messages.
  int initialGravity = 0;  ///< The gravity direction code the level starts in.
};

}  // namespace gameplay
