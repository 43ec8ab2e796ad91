/*
 * Fills one popup entry with its label and icon and passes a tap on to the popup, then plays a
 * click sound. Setup binds the entry's own components, while Start finds the screen and popup that
 * OnClick needs.
 */
#include "screens/selection/select_button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/selection_names.h"
#include "screens/selection/world_list_popup.h"

namespace screens {

void SelectButton::Describe(engine::TypeInfo<SelectButton>& type) { type.Method("OnClick", &SelectButton::OnClick); }

void SelectButton::Bind() {
  if (bound) return;
  bound = true;
  if (engine::Transform* number = transform().Find(selection::kNumberText))
    labelText = number->GetComponent<engine::ui::Text>();
  button = GetComponent<engine::ui::Button>();
  iconImage = GetComponent<engine::ui::Image>();
}

void SelectButton::Start() {
  screen = engine::FindObjectOfType<ChapterSelectScreen>();
  popup = engine::FindObjectOfType<WorldListPopup>();
}

void SelectButton::Setup(const std::string& label, engine::Sprite* icon) {
  Bind();
  labelText->SetText(label);
  iconImage->SetSprite(icon);
  iconImage->SetColor(kIconColor);
  // Adds a listener on each call and removes none, so Setup is meant to run once per entry.
  button->onClick.AddListener({this, &SelectButton::OnClick});
}

void SelectButton::OnClick() {
  // The popup creates its entries from world 0 upwards, so the sibling index is the world number.
  // Reordering the entries would select other worlds.
  popup->SelectWorld(transform().GetSiblingIndex());
  if (foundation::RandomClipPlayer* clicks = screen->ClickPlayer()) clicks->PlayRandom();
}

}  // namespace screens
