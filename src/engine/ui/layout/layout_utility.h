#pragma once
// Reads the layout sizes of a rect transform from the layout elements on its object.

namespace engine::ui {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
 public:
  /// axis 0 is horizontal, 1 vertical.
  static float GetMinSize(const RectTransform& rect, int axis);
  /// Never below the minimum size.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& rect);
  static float GetPreferredWidth(const RectTransform& rect);
  static float GetFlexibleWidth(const RectTransform& rect);
  static float GetMinHeight(const RectTransform& rect);
  static float GetPreferredHeight(const RectTransform& rect);
  static float GetFlexibleHeight(const RectTransform& rect);

  /// The value that the enabled layout elements on the object give for `property`: among those with the highest
  /// priority that have an opinion (a value of 0 or more), the largest. `defaultValue` when none has one.
  /// `source`, when given, receives the element that gave it.
  static float GetLayoutProperty(const RectTransform& rect, float (ILayoutElement::*property)() const,
                                 float defaultValue, ILayoutElement** source = nullptr);
};

}  // namespace engine::ui
