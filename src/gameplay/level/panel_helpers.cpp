/*
 * Writes the localised HUD caption into a label's caption child at start, and lets a UI event
 * unlock the linked button, whose selectable is looked up on each call.
 */
#include "gameplay/level/panel_helpers.h"

#include "engine/core/transform.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/text.h"
#include "foundation/localisation/localized_strings.h"

namespace gameplay {

void LanguageLabel::Start() {
  engine::Ref<engine::Transform> caption = transform().Find(kCaptionPath);
  engine::Ref<engine::ui::Text> text = caption->GetComponent<engine::ui::Text>();
  text->SetText(foundation::LocalizedStrings::GetHudCaption());
}

void LanguageLabel::EnableButton() {
  engine::Ref<engine::ui::Selectable> selectable = button->GetComponent<engine::ui::Selectable>();
  selectable->SetInteractable(true);
}

}  // namespace gameplay
