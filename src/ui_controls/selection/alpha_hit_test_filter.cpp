/*
 * Decides whether a pointer position hits an image by the alpha of the texture pixel shown there.
 * The screen point is taken to the rectangle's local space, then measured from its lower left
 * corner, then mapped by TexturePoint to a texel. An absent image or sprite lets the hit through,
 * while a point that cannot be projected onto the rectangle is refused.
 */
#include "ui_controls/selection/alpha_hit_test_filter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform_utility.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Vector2;

namespace {
/// One axis of a sliced image: the borders map one to one, the middle stretches. A middle of no size maps to
/// its start rather than divide by zero.
float SlicedAxis(float p, float length, float lowBorder, float highBorder, float texStart, float texLength) {
  if (p < lowBorder) return texStart + p;
  if (p > length - highBorder) return texStart + texLength - (length - p);
  const float middle = length - lowBorder - highBorder;
  const float t = middle > 0 ? (p - lowBorder) / middle : 0;
  // With length 100, both borders 10 and 40 texels from 0, p = 50 gives t = 0.5 and 10 + 0.5 * 20
  // = 20; p = 95 lies in the high border and gives 40 - 5 = 35.
  return lowBorder + texStart + t * (texLength - lowBorder - highBorder);
}

float SimpleAxis(float p, float length, float texStart, float texLength) {
  return texStart + (length > 0 ? texLength * p / length : 0);
}
}  // namespace

void AlphaHitTestFilter::Describe(engine::TypeInfo<AlphaHitTestFilter>&) {}

void AlphaHitTestFilter::Start() { image = GetComponent<ui::Image>(); }

Vector2 AlphaHitTestFilter::TexturePoint(const engine::Sprite& s, Vector2 p, Vector2 size, bool sliced) {
  const engine::Rect t = s.textureRect();
  if (sliced) {
    const engine::Vector4 b = s.border();  // left, bottom, right, top
    return {SlicedAxis(p.x, size.x, b.x, b.z, t.x, t.width), SlicedAxis(p.y, size.y, b.y, b.w, t.y, t.height)};
  }
  return {SimpleAxis(p.x, size.x, t.x, t.width), SimpleAxis(p.y, size.y, t.y, t.height)};
}

bool AlphaHitTestFilter::IsRaycastLocationValid(Vector2 q, const engine::Camera* eventCamera) {
  // A test may come before Start has found the image.
  if (!image) image = GetComponent<ui::Image>();
  if (!image) return true;
  sprite = image->sprite();
  if (!sprite) return true;
  auto* rect = dynamic_cast<ui::RectTransform*>(&image->transform());
  Vector2 local;
  if (!rect || !ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, q, eventCamera, local))
    return false;
  const engine::Rect r = rect->rect();
  const Vector2 pivot = rect->pivot();
  // The local point is relative to the pivot: with a centred pivot in a 200 by 100 rectangle,
  // (-100, -50) becomes (0, 0).
  const Vector2 p(local.x + pivot.x * r.width, local.y + pivot.y * r.height);
  const Vector2 texel = TexturePoint(*sprite, p, {r.width, r.height}, image->type() == ui::Image::Type::Sliced);
  const auto& texture = sprite->texture();
  if (!texture || !texture->readable()) {
    engine::Debug::LogWarning(
        "the alpha hit test cannot read the pixels of its sprite; it is removed and the image takes hits everywhere "
        "(mark the picture readable)",
        DebugPath());
    engine::Destroy(this);
    return false;
  }
  return texture->GetPixel(engine::Mathf::FloorToInt(texel.x), engine::Mathf::FloorToInt(texel.y)).a > 0;
}

}  // namespace ui_controls
