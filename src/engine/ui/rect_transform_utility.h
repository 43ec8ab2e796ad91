#pragma once
// Conversions between screen points and rect transforms, and layout flips.
#include "engine/core/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {

class Canvas;

class RectTransformUtility {
 public:
  /// Where the ray through `screenPoint` meets the rectangle's plane, in world space. `camera` is null for overlay
  /// canvases, whose world units are screen pixels. False when the ray runs along the plane or away from it.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  /// The same point in the rectangle's local space (the pivot at the origin).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  /// Whether the point lies on the rectangle shrunk by `padding` (left, bottom, right, top).
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr, Vector4 padding = {});
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

  /// Mirrors the rectangle's anchors and pivot (and, with `keepPositioning` false, its position) along an axis,
  /// and with `recursive` the rect transforms below it too.
  static void FlipLayoutOnAxis(RectTransform& rect, int axis, bool keepPositioning, bool recursive);
  /// Swaps the x and y of anchors, pivot, size and position.
  static void FlipLayoutAxes(RectTransform& rect, bool keepPositioning, bool recursive);

  /// The box of `child` and the rect transforms below it, in `root`'s local space.
  static Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);
  static Bounds CalculateRelativeRectTransformBounds(const Transform& trans) {
    return CalculateRelativeRectTransformBounds(trans, trans);
  }

  /// The point moved to the nearest screen pixel of a pixel-perfect canvas.
  static Vector2 PixelAdjustPoint(Vector2 point, const Transform& element, const Canvas& canvas);
  static Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas);
};

}  // namespace engine::ui
