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

ContactFilter2D& ContactFilter2D::ClearLayerMask() {
  useLayerMask = false;
  return *this;
}

ContactFilter2D& ContactFilter2D::SetDepth(float min, float max) {
  minDepth = min;
  maxDepth = max;
  useDepth = true;
  return *this;
}

ContactFilter2D& ContactFilter2D::ClearDepth() {
  useDepth = false;
  return *this;
}

ContactFilter2D& ContactFilter2D::SetNormalAngle(float min, float max) {
  minNormalAngle = min;
  maxNormalAngle = max;
  useNormalAngle = true;
  return *this;
}

ContactFilter2D& ContactFilter2D::ClearNormalAngle() {
  useNormalAngle = false;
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
  const bool inside = depth >= lo && depth <= hi;
  return useOutsideDepth ? inside : !inside;
}

bool ContactFilter2D::IsFilteringNormalAngle(Vector2 normal) const {
  if (!useNormalAngle) return false;
  float angle = std::atan2(normal.y, normal.x) * Mathf::Rad2Deg;
  if (angle < 0) angle += 360.0f;
  const float lo = std::fmin(minNormalAngle, maxNormalAngle), hi = std::fmax(minNormalAngle, maxNormalAngle);
  // The range may run past 360 or below 0.
  bool inside = false;
  for (float turn : {-360.0f, 0.0f, 360.0f})
    if (angle + turn >= lo && angle + turn <= hi) inside = true;
  return useOutsideNormalAngle ? inside : !inside;
}

bool ContactFilter2D::IsFiltering(const Collider2D& collider) const {
  return IsFilteringTrigger(collider) || IsFilteringLayerMask(collider.gameObject().layer()) ||
         IsFilteringDepth(collider.transform().position().z);
}

}  // namespace engine
