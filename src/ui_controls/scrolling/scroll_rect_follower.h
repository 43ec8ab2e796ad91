#pragma once
// Makes its scroll rect copy the normalised position of another.
#include "engine/core/behaviour.h"
#include "engine/ui/controls/scroll_rect.h"

namespace ui_controls {

class ScrollRectFollower final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ScrollRectFollower>& type);

  void Awake() override;
  void OnSourceMoved(engine::Vector2 position);

  bool clampToUnit = true;  ///< Hold the copy within 0..1, so an elastic overshoot of the source is not copied.
  engine::Ref<engine::ui::ScrollRect> source;
  engine::Ref<engine::ui::ScrollRect> target;
};

}  // namespace ui_controls
