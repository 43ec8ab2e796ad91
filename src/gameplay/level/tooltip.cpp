/*
 * Turns pointer and selection events on triggers into calls on one shared view. Triggers keep no
 * link to the view: they ask Instance() each time, and do nothing when it returns null. Show and
 * Hide switch the view's whole object on and off.
 */
#include "gameplay/level/tooltip.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/events/pointer_event_data.h"

namespace gameplay {

TooltipView* TooltipView::Instance() {
  if (!instance_) instance_ = engine::FindObjectOfType<TooltipView>();
  return instance_.Get();
}

void TooltipView::Awake() {
  instance_ = this;
  if (!label) label = GetComponentInChildren<engine::ui::Text>();
  Hide();
}

void TooltipView::Show(const std::string& text, engine::Vector3 position) {
  if (label->text() != text) label->SetText(text);
  // Offsets add up on pointer entry: a trigger at x 10 with offset 5 and a view offset of 2 puts
  // the view at x 17.
  transform().SetPosition(position + offset);
  gameObject().SetActive(true);
}

void TooltipView::Hide() { gameObject().SetActive(false); }

bool TooltipView::IsShown() const { return gameObject().activeSelf(); }

void TooltipTrigger::OnPointerEnter(engine::ui::PointerEventData& eventData) {
  if (useEventPosition)
    ShowAt({eventData.position.x, eventData.position.y, 0});
  else
    ShowAt(transform().position() + offset);
}

void TooltipTrigger::OnPointerExit(engine::ui::PointerEventData&) { HideTooltip(); }

void TooltipTrigger::OnSelect(engine::ui::BaseEventData&) { ShowAt(transform().position()); }

void TooltipTrigger::OnDeselect(engine::ui::BaseEventData&) { HideTooltip(); }

void TooltipTrigger::ShowAt(engine::Vector3 point) {
  if (TooltipView* view = TooltipView::Instance()) view->Show(text, point);
}

void TooltipTrigger::HideTooltip() {
  if (TooltipView* view = TooltipView::Instance()) view->Hide();
}

}  // namespace gameplay
