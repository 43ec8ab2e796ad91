/*
 * Links a trigger zone to the tutorial: the player's collider entering it passes this marker's
 * index to ShowArrowAt.
 */
#include "gameplay/tutorial/marker.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider_2d.h"
#include "gameplay/content_names.h"
#include "gameplay/tutorial/tutorial_controller.h"

namespace gameplay {

void Marker::Describe(engine::TypeInfo<Marker>& type) {
  type.Field("index", &Marker::index).Method("Activate", &Marker::Activate);
}

void Marker::Init(int markerIndex) {
  index = markerIndex;
  // Found once at spawn time; the controller exists by then, as its Start spawns the trail.
  tutorial = engine::FindObjectOfType<TutorialController>();
}

void Marker::Activate() { tutorial->ShowArrowAt(index); }

void Marker::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag(names::kPlayerTag)) Activate();
}

}  // namespace gameplay
