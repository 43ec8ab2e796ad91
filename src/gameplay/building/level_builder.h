#pragma once
// Turns a level's data into scene objects under the level root: tiles under one container, devices
// under one holder object per grid cell (tagged devices in a container of their own), fillers in the
// extra cells of long devices. Then it lifts the level into place, reports ready to the level manager
// and raises LevelBuilt. A level that cannot be loaded sends the player back to the level selection.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/graphics/sprite.h"

namespace gameplay {

class LevelBuilder final : public engine::Behaviour {
 public:
  /// Where the finished level stands: two units above the positions in its records.
  static constexpr engine::Vector3 kLevelOffset{0, 2, 0};

  static void Describe(engine::TypeInfo<LevelBuilder>& type);

  void Build(int world, int level);
  /// Finds the containers, empties them and reloads the prefab tables.
  void ClearLevel();
  /// Destroys the containers' children at the end of the frame and empties the prefab dictionaries.
  void DestroyChildren();
  /// The pivot correction of a tile whose sprite pivot is its lower left corner, so that it covers the same
  /// cells after its rotation by 90, 180 or 270 degrees; any other angle leaves the position alone.
  static engine::Vector3 ComputePlacement(int angle, engine::Vector3 position, engine::Vector2 size);
  /// Clones one tile; null, after an error, when there is no prefab of that kind.
  engine::GameObject* SpawnTile(const std::string& kind, engine::Sprite* sprite, bool completed,
                                engine::Vector3 position, engine::Vector3 rotation, engine::Vector2 size,
                                engine::Vector3 detailPosition);
  /// Clones and configures one device; null, after an error, when there is no prefab of that name.
  engine::GameObject* SpawnDevice(const std::string& name, int direction, bool flagA, bool flagB, bool flagC, int intA,
                                  int intB, engine::Vector3 position, float length, float height, float floatA,
                                  engine::Sprite* sprite);
  /// The lower left cell of what a device covers once rotated (inward), or the opposite shift.
  static engine::Vector3 GetAnchorPosition(bool inward, int direction, engine::Vector3 position, float length,
                                           float height);
  /// The holder of a cell for devices like `prefab`, made on first use.
  engine::GameObject& GetCellHolder(const engine::GameObject& prefab, engine::Vector3 cell);
  /// The holder name of a cell: the fixed prefix and the cell's vector text.
  static std::string CellHolderName(engine::Vector3 cell);

  // Scene fields.
  engine::Ref<engine::GameObject> fillerPrefab;      ///< Cloned into each extra cell of a long device.
  engine::Ref<engine::GameObject> cellHolderPrefab;  ///< Cloned as the holder of one device cell.

  engine::Ref<engine::Transform> tileContainer;
  engine::Ref<engine::Transform> deviceContainer;        ///< Holders of untagged devices.
  engine::Ref<engine::Transform> taggedDeviceContainer;  ///< Holders of tagged devices.
  std::vector<engine::Ref<engine::GameObject>> tilePrefabs;
  std::vector<engine::Ref<engine::GameObject>> devicePrefabs;
  std::unordered_map<std::string, engine::Ref<engine::GameObject>> tilePrefabsByName;
  std::unordered_map<std::string, engine::Ref<engine::GameObject>> devicePrefabsByName;
  /// Cells by exact position, during one build.
  using CellKey = std::tuple<float, float, float>;
  std::map<CellKey, engine::Ref<engine::GameObject>> cellHolders;
  std::map<CellKey, engine::Ref<engine::GameObject>> taggedCellHolders;

 private:
  /// Sets the parameters of the configured device kinds from their record.
  void ConfigureDevice(engine::GameObject& device, const std::string& name, bool flagA, bool flagB, bool flagC,
                       int intA, int intB, float floatA);
  /// Logs why the level cannot be played and goes back to the level selection.
  void AbandonLevel(const std::string& why);

  std::string prefabError_;  ///< Set by ClearLevel when the prefab folders are invalid.
};

}  // namespace gameplay
