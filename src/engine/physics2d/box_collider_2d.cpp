#include "engine/physics2d/box_collider_2d.h"

#include "engine/core/game_object.h"
#include "engine/graphics/sprite_renderer.h"

namespace engine {

void BoxCollider2D::Describe(TypeInfo<BoxCollider2D>& type) {
  type.Base<Collider2D>()
      .Field("size", &BoxCollider2D::size_)
      .Field("edgeRadius", &BoxCollider2D::edgeRadius_)
      .Field("autoTiling", &BoxCollider2D::autoTiling_);
}

void BoxCollider2D::SetSize(Vector2 size) {
  if (size.Equals(size_)) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  if (radius == edgeRadius_) return;
  edgeRadius_ = radius;
  ShapeChanged();
}

void BoxCollider2D::SetAutoTiling(bool autoTiling) {
  autoTiling_ = autoTiling;
  if (!autoTiling) return;
  const SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
  if (sprite && sprite->drawMode != SpriteDrawMode::Simple) SetSize(sprite->size);
}

void BoxCollider2D::ApplyTiledSize(Vector2 size) {
  if (autoTiling_) SetSize(size);
}

void BoxCollider2D::BuildShape(ColliderShape2D& shape) const {
  shape.SetEdgeRadius(edgeRadius_);
  shape.AddBox(offset(), size_);
}

}  // namespace engine
