#pragma once
#include "engine/assets/layer_mask.h"
#include "engine/core/vector.h"

namespace engine {

class Collider2D;

/// Which results a query or a contact test keeps. Each part filters only while its use flag is
/// set, except triggers: a default filter leaves trigger colliders out (NoFilter keeps them).
struct ContactFilter2D {
  bool useTriggers = false;
  bool useLayerMask = false;
  bool useDepth = false;
  bool useOutsideDepth = false;
  LayerMask layerMask = -1;  ///< Every layer.
  float minDepth = 0;        ///< World z range of the colliders kept.
  float maxDepth = 0;

  /// Keeps everything, triggers included.
  static ContactFilter2D NoFilter();

  ContactFilter2D& SetLayerMask(LayerMask mask);
  ContactFilter2D& SetDepth(float min, float max);

  /// True when the filter drops this collider (for being a trigger, on a masked layer, or at a
  /// depth outside the range).
  bool IsFilteringTrigger(const Collider2D& collider) const;
  bool IsFilteringLayerMask(int layer) const;
  bool IsFilteringDepth(float depth) const;
  bool IsFiltering(const Collider2D& collider) const;
};

}  // namespace engine
