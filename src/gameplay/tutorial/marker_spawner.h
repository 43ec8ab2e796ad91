#pragma once
// Lays the marker lesson's trail: one marker for each given place, under this object, numbered in order.
#include <span>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace gameplay {

class MarkerSpawner final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MarkerSpawner>& type) {
    type.Field("markerPrefab", &MarkerSpawner::markerPrefab);
  }

  /// Local positions, in trail order.
  void Spawn(std::span<const engine::Vector3> positions);

  engine::Ref<engine::GameObject> markerPrefab;
};

}  // namespace gameplay
