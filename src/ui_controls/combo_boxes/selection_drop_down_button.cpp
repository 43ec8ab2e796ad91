#include "ui_controls/combo_boxes/selection_drop_down_button.h"

#include "ui_controls/combo_boxes/combo_list_base.h"

namespace ui_controls {

namespace ui = engine::ui;

SelectionDropDownButton::SelectionDropDownButton(engine::GameObject& object)
    : rectTransform(object.GetComponent<ui::RectTransform>()),
      button(object.GetComponent<ui::Button>()),
      image(object.GetComponent<ui::Image>()),
      gameObject(&object) {
  if (engine::Transform* label = object.transform().Find(ComboListBase::kRowLabelPath))
    text = label->gameObject().GetComponent<ui::Text>();
  if (engine::Transform* picture = object.transform().Find(ComboListBase::kRowIconPath))
    icon = picture->gameObject().GetComponent<ui::Image>();
}

}  // namespace ui_controls
