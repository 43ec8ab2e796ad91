#pragma once
// A trail under each finger while the level is being played: made when the finger comes down, moved with it,
// and let fade when it lifts, is cancelled or rests on a button.
#include <map>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/input/touch.h"

namespace screens {

class TouchTrailSpawner final : public engine::Behaviour {
 public:
  static constexpr std::string_view kNoPrefab = "TouchTrailSpawner: no trail prefab is set";
  static constexpr std::string_view kNoSpawner = "TouchTrailSpawner: there is no spawner in the scene";
  /// The sorting layer the trails draw on, over the level.
  static constexpr std::string_view kTrailLayer = "Front";

  static void Describe(engine::TypeInfo<TouchTrailSpawner>& type);

  static TouchTrailSpawner* Instance() { return instance_.Get(); }

  void Awake() override;
  void Update() override;

  /// A trail at (x, y, z) on the trail layer; null (logged) without a spawner.
  static engine::GameObject* SpawnTrail(float x, float y, float z);
  /// Whether the touch is over anything the UI would take.
  static bool IsPointerOverUi(const engine::Touch& touch);
  /// Lets the finger's trail fade, then destroys it, and forgets it. A finger without one is ignored.
  void RemoveTrail(int finger);

  std::map<int, engine::Ref<engine::GameObject>> trails;  ///< By finger.
  engine::Ref<engine::GameObject> trailPrefab;

 private:
  static inline engine::Ref<TouchTrailSpawner> instance_;
};

}  // namespace screens
