#pragma once
// Turns the place of a target inside a scroll view's content into the normalised scroll position that brings
// it into view.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"

namespace screens {

class RectViewportMapper final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<RectViewportMapper>& type) {
    type.Field("viewport", &RectViewportMapper::viewport);
  }
  void Awake() override;
  /// Each axis in 0..1.
  engine::Vector2 GetNormalizedPosition(const engine::ui::RectTransform& target) const;

  engine::Ref<engine::ui::RectTransform> viewport;
  engine::Ref<engine::ui::RectTransform> content;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
};

}  // namespace screens
