/*
 * Turns pointer events into colours for the Graphic on the same object. Three flags carry the
 * state: interactable_ gates the enter, exit and down handlers, highlighted remembers the pointer
 * being over, and held freezes the pressed colour. ApplyStateColor works the colour out from the
 * flags, while Paint sets a given colour directly.
 */
#include "ui_controls/buttons/color_highlight_graphic.h"

#include "engine/core/game_object.h"

namespace ui_controls {

namespace ui = engine::ui;

void ColorHighlightGraphic::Describe(engine::TypeInfo<ColorHighlightGraphic>& type) {
  using C = ColorHighlightGraphic;
  type.Field("Interactable", &C::interactable_)
      .Field("ClickToHold", &C::ClickToHold)
      .Field("NormalColor", &C::NormalColor)
      .Field("HighlightedColor", &C::HighlightedColor)
      .Field("PressedColor", &C::PressedColor)
      .Field("DisabledColor", &C::DisabledColor)
      .Field("InteractableChanged", &C::InteractableChanged)
      .Method("SetInteractable", &C::SetInteractable);
}

void ColorHighlightGraphic::Awake() { targetGraphic = GetComponent<ui::Graphic>(); }

void ColorHighlightGraphic::SetInteractable(bool value) {
  interactable_ = value;
  // The colour is set before the event, so listeners already see the new look. Before Awake there
  // is no graphic yet; the value is still stored and the event still raised.
  ApplyStateColor(targetGraphic.Get());
  InteractableChanged.Invoke(value);
}

void ColorHighlightGraphic::ApplyStateColor(ui::Graphic* graphic) const {
  if (!graphic) return;
  graphic->SetColor(!interactable_ ? DisabledColor : highlighted ? HighlightedColor : NormalColor);
}

void ColorHighlightGraphic::Paint(engine::Color color) const {
  if (ui::Graphic* graphic = targetGraphic.Get()) graphic->SetColor(color);
}

void ColorHighlightGraphic::OnPointerEnter(ui::PointerEventData&) {
  if (!interactable_ || held) return;
  highlighted = true;
  Paint(HighlightedColor);
}

void ColorHighlightGraphic::OnPointerExit(ui::PointerEventData&) {
  if (!interactable_ || held) return;
  highlighted = false;
  Paint(NormalColor);
}

void ColorHighlightGraphic::OnPointerDown(ui::PointerEventData&) {
  if (!interactable_) return;
  Paint(PressedColor);
  // With ClickToHold the first press sets held, and OnPointerUp then leaves the pressed colour
  // alone. The second press clears it, and its release brings back the highlighted or normal
  // colour.
  if (ClickToHold) held = !held;
}

void ColorHighlightGraphic::OnPointerUp(ui::PointerEventData&) {
  if (!held) ApplyStateColor(targetGraphic.Get());
}

}  // namespace ui_controls
