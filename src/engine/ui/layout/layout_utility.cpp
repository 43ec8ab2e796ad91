/*
 * Answers what size an object asks for by polling the enabled layout elements among its
 * components. The width and height getters, and the axis versions that pick between them, all end
 * in GetLayoutProperty, which settles priorities for one property at a time. Nothing is cached and
 * no inputs are calculated here, so the elements must already have worked out their sizes.
 */
#include "engine/ui/layout/layout_utility.h"

#include <limits>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, float (ILayoutElement::*property)() const,
                                       float defaultValue, ILayoutElement** source) {
  if (source) *source = nullptr;
  float value = defaultValue;
  // `best` rises only when an element gives a usable value, so a high priority without an opinion
  // does not silence lower ones. Priority 0 saying 50 and priority 1 saying -1 gives 50; if
  // priority 1 says 30, the result is 30, though 50 is larger.
  int best = std::numeric_limits<int>::min();
  for (const auto& owned : rect.gameObject().components()) {
    auto* element = dynamic_cast<ILayoutElement*>(owned.get());
    if (!element) continue;
    if (auto* b = dynamic_cast<Behaviour*>(owned.get()); b && !b->isActiveAndEnabled()) continue;
    const int priority = element->layoutPriority();
    if (priority < best) continue;
    const float v = (element->*property)();
    if (!(v >= 0)) continue;  // no opinion (negative, or not a number)
    if (priority > best) {
      best = priority;
      value = v;
      if (source) *source = element;
    } else if (v > value) {
      // Equal priority: the larger value wins, so 30 and 40 give 40. On an exact tie the earlier
      // component stays the source.
      value = v;
      if (source) *source = element;
    }
  }
  return value;
}

float LayoutUtility::GetMinWidth(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::minWidth, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
  // The two sizes are looked up separately and may come from different elements. A minimum of 100
  // with a preferred width of 60 gives 100.
  return Mathf::Max(GetLayoutProperty(rect, &ILayoutElement::minWidth, 0),
                    GetLayoutProperty(rect, &ILayoutElement::preferredWidth, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) {
  // The default of 0 means that an object without an opinion asks for no share of leftover space.
  return GetLayoutProperty(rect, &ILayoutElement::flexibleWidth, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::minHeight, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
  return Mathf::Max(GetLayoutProperty(rect, &ILayoutElement::minHeight, 0),
                    GetLayoutProperty(rect, &ILayoutElement::preferredHeight, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::flexibleHeight, 0);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace engine::ui
