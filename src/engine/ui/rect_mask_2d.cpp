/*
 * Computes the clipping rectangle in canvas space and filters rays by the same padded rectangle.
 * Changes of padding, size or enabled state mark the canvas batch dirty.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

void RectMask2D::Describe(TypeInfo<RectMask2D>& type) {
  type.Property("padding", &RectMask2D::padding, &RectMask2D::SetPadding);
}

void RectMask2D::SetPadding(Vector4 value) {
  padding_ = value;
  if (isActiveAndEnabled()) Canvas::MarkBatchDirtyFor(gameObject());
}

Rect RectMask2D::CanvasRect(const Matrix4x4& worldToCanvas) const {
  auto* rt = rectTransformOrNull();
  if (!rt) return {};
  const Rect r = rt->rect();
  // Padding x and y move the left and bottom edges, z and w the right and top. A rect from 0 to
  // 100 across with x 10 and z 20 becomes 10 to 80.
  const Rect inner =
      Rect::MinMaxRect(r.xMin() + padding_.x, r.yMin() + padding_.y, r.xMax() - padding_.z, r.yMax() - padding_.w);
  const Matrix4x4 m = worldToCanvas * rt->localToWorldMatrix();
  const Vector3 corners[] = {
      {inner.x, inner.y, 0}, {inner.x, inner.yMax(), 0}, {inner.xMax(), inner.yMax(), 0}, {inner.xMax(), inner.y, 0}};
  Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  // The result is the upright box around the four transformed corners, so for a rotated mask it is
  // larger than the mask itself.
  for (const Vector3& c : corners) {
    const Vector2 p = m.MultiplyPoint3x4(c);
    mn = Vector2::Min(mn, p);
    mx = Vector2::Max(mx, p);
  }
  if (!(mx.x >= mn.x) || !(mx.y >= mn.y)) return Rect(mn, Vector2::zero());  // turned inside out: clips everything
  return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
  // While disabled it lets every ray pass; while enabled, a missing rect transform blocks them
  // all.
  if (!isActiveAndEnabled()) return true;
  auto* rt = rectTransformOrNull();
  return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera, padding_);
}

void RectMask2D::OnEnable() { Canvas::MarkBatchDirtyFor(gameObject()); }
void RectMask2D::OnDisable() { Canvas::MarkBatchDirtyFor(gameObject()); }
void RectMask2D::OnRectTransformDimensionsChange() { Canvas::MarkBatchDirtyFor(gameObject()); }

}  // namespace engine::ui
