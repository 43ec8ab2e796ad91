/*
 * Keeps one radius, marks the outline changed when it gets a new value, and builds a single circle
 * centred on the offset.
 */
#include "engine/physics2d/circle_collider_2d.h"

namespace engine {

void CircleCollider2D::Describe(TypeInfo<CircleCollider2D>& type) {
  type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShape(ColliderShape2D& shape) const { shape.AddCircle(offset(), radius_); }

}  // namespace engine
