#pragma once
// Centres the selected item of a scroll rect's content on the content's origin, on every axis the scroll rect
// scrolls, by nudging its position each frame of scaled time until the item is within 2 units on both axes.
#include "engine/core/behaviour.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

class SelectionAutoScrollerXY final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<SelectionAutoScrollerXY>& type);

  void Awake() override;
  void Update() override;

  float nudgeSpeed = 10;
  engine::Ref<engine::ui::RectTransform> content;
  engine::Ref<engine::ui::RectTransform> lastSelectedRect;
  bool isScrolling = true;  ///< Cleared once the selection is centred, set again when it moves.
  engine::Ref<engine::ui::RectTransform> viewportRect;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
};

}  // namespace ui_controls
