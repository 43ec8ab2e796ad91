/*
 * Turns a texture rectangle, pivot and scale into the clipped rect, texture coordinates and local
 * bounds of a sprite. Create makes the object and Set fills it; Set can run again on the same
 * sprite, so its holders see the new pixels.
 */
#include "engine/graphics/sprite.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  std::unique_ptr<Sprite> sprite(new Sprite());
  if (texture == nullptr) {
    Debug::LogError("Sprite::Create needs a texture");
    // A one-pixel texture stands in, because Set reads the texture's size and divides by it.
    texture = std::make_shared<Texture2D>(1, 1);
    rect = Rect(0, 0, 1, 1);
  }
  sprite->SetName(texture->name());
  sprite->Set(std::move(texture), rect, pivot, pixelsPerUnit, border);
  return sprite;
}

void Sprite::Set(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  const auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  float x0 = std::clamp(rect.xMin(), 0.0f, w), x1 = std::clamp(rect.xMax(), 0.0f, w);
  float y0 = std::clamp(rect.yMin(), 0.0f, h), y1 = std::clamp(rect.yMax(), 0.0f, h);
  rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
  uvRect_ = Rect::MinMaxRect(x0 / w, y0 / h, x1 / w, y1 / h);
  pivot_ = pivot;
  pixelsPerUnit_ = pixelsPerUnit > 0 && Mathf::IsFinite(pixelsPerUnit) ? pixelsPerUnit : 100;
  // Borders never overlap: each pair is cut to the rect's size.
  auto fit = [](float& a, float& b, float size) {
    a = std::max(a, 0.0f);
    b = std::max(b, 0.0f);
    if (a + b > size && a + b > 0) {
      float k = size / (a + b);
      a *= k;
      b *= k;
    }
  };
  // Left pairs with right, bottom with top. Borders of 30 and 90 on a rect 60 wide add up to 120,
  // so both are halved, to 15 and 45.
  fit(border.x, border.z, rect_.width);
  fit(border.y, border.w, rect_.height);
  border_ = border;
  texture_ = std::move(texture);
}

Bounds Sprite::bounds() const {
  Vector2 size = worldSize();
  // The origin is the pivot: a sprite of 2 x 1 units with pivot (0, 0) has its centre at (1, 0.5).
  Vector2 centre{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y};
  return Bounds(Vector3(centre), Vector3(size.x, size.y, 0));
}

std::array<Vector2, 4> Sprite::uv() const {
  const Rect& r = uvRect_;
  return {Vector2(r.xMin(), r.yMin()), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMax()),
          Vector2(r.xMax(), r.yMin())};
}

}  // namespace engine
