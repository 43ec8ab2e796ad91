#pragma once
#include "engine/physics2d/collider_2d.h"

namespace engine {

/// A box, optionally with rounded corners: the outline is `size` grown by `edgeRadius` on every side.
class BoxCollider2D final : public Collider2D {
 public:
  static void Describe(TypeInfo<BoxCollider2D>& type);

  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);
  /// While set, the box follows the size and place of the object's sliced or tiled sprite: turning it on
  /// takes that size at once, and ApplyTiledSize passes later changes on.
  bool autoTiling() const { return autoTiling_; }
  void SetAutoTiling(bool autoTiling);
  /// For whoever changes the sprite's drawn size; ignored unless autoTiling.
  void ApplyTiledSize(Vector2 size);

 protected:
  void BuildShape(ColliderShape2D& shape) const override;

 private:
  Vector2 size_ = Vector2::one();
  float edgeRadius_ = 0;
  bool autoTiling_ = false;
};

}  // namespace engine
