/*
 * Decides whether a collider is dropped by trigger state, layer or depth. The setters switch on
 * the test they configure and return the filter for chaining; IsFiltering combines the tests and
 * drops a collider as soon as one of them does.
 */
#include "engine/physics2d/contact_filter_2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider_2d.h"

namespace engine {

ContactFilter2D ContactFilter2D::NoFilter() {
  ContactFilter2D filter;
  filter.useTriggers = true;
  return filter;
}

ContactFilter2D& ContactFilter2D::SetLayerMask(LayerMask mask) {
  layerMask = mask;
  useLayerMask = true;
  return *this;
}

ContactFilter2D& ContactFilter2D::SetDepth(float min, float max) {
  minDepth = min;
  maxDepth = max;
  useDepth = true;
  return *this;
}

bool ContactFilter2D::IsFilteringTrigger(const Collider2D& collider) const {
  return !useTriggers && collider.isTrigger();
}

bool ContactFilter2D::IsFilteringLayerMask(int layer) const { return useLayerMask && !layerMask.Contains(layer); }

bool ContactFilter2D::IsFilteringDepth(float depth) const {
  if (!useDepth) return false;
  // A range given the wrong way round is read the right way round.
  const float lo = std::fmin(minDepth, maxDepth), hi = std::fmax(minDepth, maxDepth);
  // Both ends count as inside. With a range of 5 to 1, read as 1 to 5, depth 3 is kept normally
  // and dropped under useOutsideDepth.
  const bool inside = depth >= lo && depth <= hi;
  return useOutsideDepth ? inside : !inside;
}

// The layer is that of the collider's own object, not of its body's.
bool ContactFilter2D::IsFiltering(const Collider2D& collider) const {
  return IsFilteringTrigger(collider) || IsFilteringLayerMask(collider.gameObject().layer()) ||
         IsFilteringDepth(collider.transform().position().z);
}

}  // namespace engine
