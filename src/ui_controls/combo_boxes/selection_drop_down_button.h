#pragma once
// A drop-down list's own button or one of its rows, with the parts a row shows: label, background and icon.
#include "engine/core/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ui_controls {

class SelectionDropDownButton {
 public:
  /// Finds the parts on and below `object`; any of them may be missing.
  explicit SelectionDropDownButton(engine::GameObject& object);

  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::GameObject> gameObject;
};

}  // namespace ui_controls
