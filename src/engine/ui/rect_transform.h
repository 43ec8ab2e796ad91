#pragma once
// The transform of UI objects: a rectangle placed inside its parent's rectangle.
#include <array>
#include <cstdint>

#include "engine/core/rect.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace engine {
class Object;
}  // namespace engine

namespace engine::ui {

/// Which of a rect transform's values something else sets (a layout group, a fitter, a slider), as bits.
enum class DrivenTransformProperties : uint32_t {
  None = 0,
  AnchoredPositionX = 1u << 1,
  AnchoredPositionY = 1u << 2,
  AnchorMinX = 1u << 8,
  AnchorMinY = 1u << 9,
  AnchorMaxX = 1u << 10,
  AnchorMaxY = 1u << 11,
  SizeDeltaX = 1u << 12,
  SizeDeltaY = 1u << 13,
  PivotX = 1u << 14,
  PivotY = 1u << 15,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  AnchorMin = AnchorMinX | AnchorMinY,
  AnchorMax = AnchorMaxX | AnchorMaxY,
  Anchors = AnchorMin | AnchorMax,
  SizeDelta = SizeDeltaX | SizeDeltaY,
  Pivot = PivotX | PivotY,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

/// A rectangle in its parent's rectangle. Anchors are fractions of the parent's rectangle (min and max corner);
/// the pivot is a fraction of this rectangle and is where the local position sits. The anchored position is the
/// pivot's offset from the anchor point, and the size delta is how much larger the rectangle is than the distance
/// between its anchors. Offsets, rect and local position are views of that one state and read back consistent
/// right after any change. When the rectangle itself changes (size or pivot, also through a parent's resize), its
/// enabled behaviours get OnRectTransformDimensionsChange, possibly before their Start.
class RectTransform : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  static void Describe(TypeInfo<RectTransform>& type);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 value);
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z}; }
  void SetAnchoredPosition3D(Vector3 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  /// The lower-left corner relative to the lower-left anchor.
  Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
  void SetOffsetMin(Vector2 value);
  /// The upper-right corner relative to the upper-right anchor.
  Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
  void SetOffsetMax(Vector2 value);
  /// Sets all of the placement at once, with one notification.
  void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot);

  /// In local space: the pivot is at (0, 0).
  Rect rect() const { return rect_; }

  /// Makes the size along `axis` `size` while the anchors stay.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors to one edge of the parent and places the rectangle `inset` in from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  /// What drives this rectangle, as recorded by a DrivenRectTransformTracker.
  Object* drivenByObject() const;
  DrivenTransformProperties drivenProperties() const { return drivenProperties_; }

 protected:
  void OnPoseChanged() override;
  void OnParentChanged() override;
  void OnSiblingIndexChanged() override;

 private:
  friend class DrivenRectTransformTracker;
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  /// Places the local position from the anchored position and recomputes the rectangle; tells this object's
  /// behaviours and the children when the rectangle changed.
  void Apply();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Rect rect_{-50, -50, 100, 100};
  bool applying_ = false;  ///< The local position is being set from the anchored position.
  Vector2 placedLocal_;    ///< The local x, y last placed or seen; another value means someone moved it.
  bool initialised_ = false;
  ObjectHandle drivenBy_;
  DrivenTransformProperties drivenProperties_ = DrivenTransformProperties::None;
};

/// Records which rect transforms a component drives, so that tools and scene checks can tell set values from
/// driven ones. Clear forgets them all.
class DrivenRectTransformTracker {
 public:
  void Add(Object* driver, RectTransform* target, DrivenTransformProperties properties);
  void Clear();

 private:
  std::vector<ObjectHandle> targets_;
};

}  // namespace engine::ui
