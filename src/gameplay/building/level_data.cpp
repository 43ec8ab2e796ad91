/*
 * Builds the records of a level and copies whole levels. The shorter record constructors hand
 * their arguments straight to the full constructor of their type and fill in what the caller left
 * out: flags true, numbers -1, no sprite. The device constructors differ in their number of
 * arguments, from five to twelve, so the count alone decides which one a call reaches. Clone
 * duplicates a loaded level so that changes to the copy's lists do not reach the original.
 */
#include "gameplay/building/level_data.h"

#include <utility>

namespace gameplay {

using engine::Sprite;
using engine::Vector2;
using engine::Vector3;

// Members are initialized in the order the struct declares them, which is not the parameter order;
// the list follows the struct.
LevelTileRecord::LevelTileRecord(std::string kind, Sprite* sprite, int extraIntA, int extraIntB, Vector3 position,
                                 Vector3 rotation, Vector2 size, Vector3 detailPosition)
    : position(position),
      rotation(rotation),
      kind(std::move(kind)),
      detailPosition(detailPosition),
      size(size),
      sprite(sprite),
      extraIntA(extraIntA),
      extraIntB(extraIntB) {}

// Serves tiles without a detail child, such as the walls and collectibles that the level file
// reader places.
LevelTileRecord::LevelTileRecord(std::string kind, Sprite* sprite, int extraIntA, int extraIntB, Vector3 position,
                                 Vector3 rotation, Vector2 size)
    : LevelTileRecord(std::move(kind), sprite, extraIntA, extraIntB, position, rotation, size, kNoDetailPosition) {}

LevelDeviceRecord::LevelDeviceRecord(std::string name, int direction, Vector3 position, float length, float height,
                                     bool flagA, bool flagB, bool flagC, int intA, int intB, float floatA,
                                     Sprite* sprite)
    : name(std::move(name)),
      position(position),
      length(length),
      height(height),
      direction(direction),
      flagA(flagA),
      flagB(flagB),
      flagC(flagC),
      intA(intA),
      intB(intB),
      floatA(floatA),
      sprite(sprite) {}

LevelDeviceRecord::LevelDeviceRecord(std::string name, int direction, Vector3 position, float length, float height,
                                     bool flagA, bool flagB, bool flagC, int intA, int intB, float floatA)
    : LevelDeviceRecord(std::move(name), direction, position, length, height, flagA, flagB, flagC, intA, intB, floatA,
                        nullptr) {}

// All three flags end up true here, unlike devices read from a legend, which start with flagA and
// flagC false.
LevelDeviceRecord::LevelDeviceRecord(std::string name, int direction, Vector3 position, float length, float height)
    : LevelDeviceRecord(std::move(name), direction, position, length, height, true, true, true, -1, -1, -1.0f,
                        nullptr) {}

// A number passed as the sixth argument converts to bool: 3 would set flagA to true and leave intA
// at -1.
LevelDeviceRecord::LevelDeviceRecord(std::string name, int direction, Vector3 position, float length, float height,
                                     bool flagA)
    : LevelDeviceRecord(std::move(name), direction, position, length, height, flagA, true, true, -1, -1, -1.0f,
                        nullptr) {}

LevelDeviceRecord::LevelDeviceRecord(std::string name, int direction, Vector3 position, float length, float height,
                                     bool flagA, bool flagB, int intA, int intB)
    : LevelDeviceRecord(std::move(name), direction, position, length, height, flagA, flagB, true, intA, intB, -1.0f,
                        nullptr) {}

LevelDeviceRecord::LevelDeviceRecord(std::string name, int direction, Vector3 position, float length, float height,
                                     bool flagA, bool flagB, bool flagC, int intA, int intB)
    : LevelDeviceRecord(std::move(name), direction, position, length, height, flagA, flagB, flagC, intA, intB, -1.0f,
                        nullptr) {}

// Fits a conveyor, whose belt direction is in intA and speed in floatA.
LevelDeviceRecord::LevelDeviceRecord(std::string name, int direction, Vector3 position, float length, float height,
                                     int intA, float floatA)
    : LevelDeviceRecord(std::move(name), direction, position, length, height, true, true, true, intA, -1, floatA,
                        nullptr) {}

LevelDeviceRecord::LevelDeviceRecord(std::string name, int direction, Vector3 position, float length, float height,
                                     int intA, int intB, Sprite* sprite)
    : LevelDeviceRecord(std::move(name), direction, position, length, height, true, true, true, intA, intB, -1.0f,
                        sprite) {}

// Copies field by field, so a field added to LevelData must be added here too or the copy silently
// keeps its default.
std::unique_ptr<LevelData> LevelData::Clone() const {
  auto copy = std::make_unique<LevelData>();
  copy->SetName(name());
  copy->tiles = tiles;
  // The order of the records is kept, so a portal's intA, an index into this list, stays valid in
  // the copy.
  copy->devices = devices;
  copy->sourceFile = sourceFile;
  copy->initialGravity = initialGravity;
  return copy;
}

}  // namespace gameplay
