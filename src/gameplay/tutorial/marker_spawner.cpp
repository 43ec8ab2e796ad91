/*
 * Instantiates the prefab once per position and numbers each copy by its place in the list; an
 * empty list spawns nothing.
 */
#include "gameplay/tutorial/marker_spawner.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "gameplay/tutorial/marker.h"

namespace gameplay {

void MarkerSpawner::Spawn(std::span<const engine::Vector3> positions) {
  for (size_t i = 0; i < positions.size(); ++i) {
    engine::GameObject& marker = engine::Instantiate(*markerPrefab, &transform());
    marker.transform().SetLocalPosition(positions[i]);
    // The index doubles as the tutorial step, so the order of positions is the order of the
    // lesson.
    engine::Ref<Marker>(marker.GetComponent<Marker>())->Init(static_cast<int>(i));
  }
}

}  // namespace gameplay
