#pragma once
#include "engine/physics2d/collider_2d.h"

namespace engine {

/// A circle; under a non-uniform scale its radius follows the larger axis.
class CircleCollider2D final : public Collider2D {
 public:
  static void Describe(TypeInfo<CircleCollider2D>& type);

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShape(ColliderShape2D& shape) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
