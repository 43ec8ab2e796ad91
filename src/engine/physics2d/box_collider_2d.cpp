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
  if (sprite && sprite->drawMode != SpriteDrawMode::Simple) ApplyTiledSize(sprite->size);
}

void BoxCollider2D::ApplyTiledSize(Vector2 size) {
  if (!autoTiling_) return;
  // The box covers the drawn rectangle, which lies around the sprite's pivot: a sprite pivoted at its
  // lower left corner is drawn up and to the right of the object.
  const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
  const Sprite* sprite = renderer ? renderer->sprite.Get() : nullptr;
  if (sprite) {
    const Vector2 pivot = sprite->pivot();
    SetOffset(Vector2((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y));
  }
  SetSize(size);
}

void BoxCollider2D::BuildShape(ColliderShape2D& shape) const {
  shape.SetEdgeRadius(edgeRadius_);
  shape.AddBox(offset(), size_);
}

}  // namespace engine
