/*
 * Converts between screen points and rectangles, mirrors or swaps layouts, measures subtrees and
 * snaps to pixels. The hit tests form a chain: the containment test needs the local point, which
 * needs the world point where the ray from UICamera meets the rectangle's plane, and a failure at
 * one step ends the chain with false. The functions keep no state; the flips write their result
 * through RectTransform::SetLayout, while the others only read the transforms.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_camera.h"

namespace engine::ui {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  Vector3 origin, direction;
  UICamera::ScreenRay(camera, screenPoint, origin, direction);
  // The normal's sign does not matter, because it appears in both dot products and cancels in the
  // division. For an overlay ray starting at z = -1000 and an unrotated rectangle at z = 0,
  // `along` is -1 and the other product is -1000, so the distance is 1000.
  const Vector3 normal = rect.rotation() * Vector3::back();
  const float along = Vector3::Dot(direction, normal);
  // A ray almost parallel to the plane has no usable meeting point, and dividing by such a small
  // value would blow up. `worldPoint` is left untouched on both false returns.
  if (std::fabs(along) < 1e-8f) return false;
  const float distance = Vector3::Dot(rect.position() - origin, normal) / along;
  // A negative distance is refused only with a camera. An overlay ray starts at a fixed depth, so
  // a rectangle placed in front of that start can still be hit.
  if (!Mathf::IsFinite(distance) || (camera && distance < 0)) return false;  // behind the camera
  worldPoint = origin + direction * distance;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = rect.InverseTransformPoint(world);
  // `localPoint` has already been written here, so a caller must go by the result and not by the
  // value.
  return Mathf::IsFinite(localPoint.x) && Mathf::IsFinite(localPoint.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera, Vector4 padding) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  // Edges as placed, so that a rectangle turned inside out contains nothing.
  const Rect r = rect.rect();
  // All four edges are inclusive. With a 100 by 100 rectangle and a centred pivot, padding.x = 10
  // and padding.z = 20 accept local x from -40 to 30; negative padding enlarges the area.
  return local.x >= r.x + padding.x && local.x <= r.x + r.width - padding.z && local.y >= r.y + padding.y &&
         local.y <= r.y + r.height - padding.w;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  return UICamera::WorldToScreen(camera, worldPoint);
}

void RectTransformUtility::FlipLayoutOnAxis(RectTransform& rect, int axis, bool keepPositioning, bool recursive) {
  // The axis indexes the vectors below, 0 for x and 1 for y; another value leaves the rectangle
  // and its children unchanged.
  if (axis != 0 && axis != 1) return;
  if (recursive) {
    // Children are mirrored with `keepPositioning` false, whatever the caller passed for the top
    // rectangle, so that they swap sides inside it. A child with a plain transform is skipped
    // together with everything below it.
    for (int i = 0; i < rect.childCount(); ++i)
      if (auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i))) FlipLayoutOnAxis(*child, axis, false, true);
  }
  Vector2 pivot = rect.pivot();
  pivot[axis] = 1 - pivot[axis];
  Vector2 position = rect.anchoredPosition();
  if (!keepPositioning) position[axis] = -position[axis];
  Vector2 anchorMin = rect.anchorMin(), anchorMax = rect.anchorMax();
  // The old minimum is saved because the next line overwrites it. Mirroring also exchanges the two
  // anchors, which keeps min below max: 0.2 and 0.5 become 0.5 and 0.8.
  const float low = anchorMin[axis];
  anchorMin[axis] = 1 - anchorMax[axis];
  anchorMax[axis] = 1 - low;
  rect.SetLayout(anchorMin, anchorMax, position, rect.sizeDelta(), pivot);
}

void RectTransformUtility::FlipLayoutAxes(RectTransform& rect, bool keepPositioning, bool recursive) {
  if (recursive) {
    for (int i = 0; i < rect.childCount(); ++i)
      if (auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i))) FlipLayoutAxes(*child, false, true);
  }
  // The swapped values go through one SetLayout call, so no half-swapped layout is ever applied.
  auto swap = [](Vector2 v) { return Vector2(v.y, v.x); };
  const Vector2 position = keepPositioning ? rect.anchoredPosition() : swap(rect.anchoredPosition());
  rect.SetLayout(swap(rect.anchorMin()), swap(rect.anchorMax()), position, swap(rect.sizeDelta()), swap(rect.pivot()));
}

namespace {
// `mn` and `mx` mean nothing until `any` is true; the first corner then sets both. Plain
// transforms add no corners but are still descended through, and inactive objects are not left
// out.
void Encapsulate(const Matrix4x4& toRoot, const Transform& t, Vector3& mn, Vector3& mx, bool& any) {
  if (auto* rt = dynamic_cast<const RectTransform*>(&t)) {
    const Matrix4x4 m = toRoot * rt->localToWorldMatrix();
    for (const Vector3& corner : rt->GetLocalCorners()) {
      const Vector3 p = m.MultiplyPoint3x4(corner);
      mn = any ? Vector3::Min(mn, p) : p;
      mx = any ? Vector3::Max(mx, p) : p;
      any = true;
    }
  }
  for (int i = 0; i < t.childCount(); ++i) Encapsulate(toRoot, t.GetChild(i), mn, mx, any);
}
}  // namespace

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child) {
  Vector3 mn, mx;
  bool any = false;
  Encapsulate(root.worldToLocalMatrix(), child, mn, mx, any);
  Bounds b;
  // Without a rect transform in the subtree the default Bounds is returned.
  if (any) b.SetMinMax(mn, mx);
  return b;
}

Vector2 RectTransformUtility::PixelAdjustPoint(Vector2 point, const Transform& element, const Canvas& canvas) {
  if (canvas.renderMode() == RenderMode::WorldSpace || canvas.scaleFactor() == 0) return point;
  const Vector3 world = element.TransformPoint(point);
  const Vector2 screen = UICamera::WorldToScreen(nullptr, world);
  // Only x and y are rounded; z is carried over so that the point keeps its depth on the way back
  // to local space.
  const Vector3 snapped(Mathf::Round(screen.x), Mathf::Round(screen.y), world.z);
  return element.InverseTransformPoint(snapped);
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform& rect, const Canvas& canvas) {
  const Rect r = rect.rect();
  if (canvas.renderMode() == RenderMode::WorldSpace || canvas.scaleFactor() == 0) return r;
  // The corners snap independently, so the size can change too: edges at 10.4 and 20.6 become 10
  // and 21, and a width of 10.2 becomes 11.
  const Vector2 mn = PixelAdjustPoint(r.min(), rect, canvas);
  const Vector2 mx = PixelAdjustPoint(r.max(), rect, canvas);
  return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

}  // namespace engine::ui
