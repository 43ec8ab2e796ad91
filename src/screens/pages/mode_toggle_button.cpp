/*
 * Runs a tab that switches the menu to the page with the tab's own sibling index. A click raises
 * ModeToggled, which returns the listening tabs to their plain look, then shows the page and marks
 * the clicked tab as selected. Tabs thus need no references to one another, only the shared event.
 */
#include "screens/pages/mode_toggle_button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "screens/pages/menu_pages_screen.h"
#include "screens/pages/pages_names.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

void ModeToggleButton::Describe(engine::TypeInfo<ModeToggleButton>& type) {
  type.Field("selectedColour", &ModeToggleButton::selectedColour)
      .Method("OnClick", &ModeToggleButton::OnClick)
      .Method("ResetLook", &ModeToggleButton::ResetLook);
}

// Paired with OnDisable, so a tab listens for the reset only while it is enabled.
void ModeToggleButton::OnEnable() {
  GameEventBus::StartListening(GameEvent::ModeToggled, {this, &ModeToggleButton::ResetLook});
}

void ModeToggleButton::OnDisable() {
  GameEventBus::StopListening(GameEvent::ModeToggled, {this, &ModeToggleButton::ResetLook});
}

void ModeToggleButton::Start() {
  pagesScreen = engine::FindObjectOfType<MenuPagesScreen>();
  image = GetComponent<engine::ui::Image>();
  layoutElement = GetComponent<engine::ui::LayoutElement>();
  button = GetComponent<engine::ui::Button>();
  engine::Transform* label = transform().Find(pages::kTabLabelName);
  if (!label)
    throw engine::NullReferenceError("ModeToggleButton: no " + std::string(pages::kTabLabelName) + " under " +
                                     DebugPath());
  labelText = label->GetComponent<engine::ui::Text>();
  // The tab's place among its siblings picks the page, so the tabs must stand in page order, the
  // first page at 0 and the second at 1.
  pageIndex = transform().GetSiblingIndex();
  const int worlds = foundation::GameManager::Instance()->ProgressQueries().CountUnlockedWorlds();
  if (pageIndex == 0) labelText->SetText(pages::Translate(pages::kFirstPageKey));
  if (pageIndex == 1)
    labelText->SetText(
        pages::Translate(worlds > pages::kManyWorlds ? pages::kSecondPageManyKey : pages::kSecondPageKey));
}

void ModeToggleButton::OnClick() {
  // Comes first because this tab listens too: raised after the lines below, it would undo the
  // selected look they set.
  GameEventBus::TriggerEvent(GameEvent::ModeToggled);
  pagesScreen->HideAllPages();
  pagesScreen->ShowPage(pageIndex);
  // Stays off until the next ModeToggled, so the open page's tab cannot be pressed again.
  button->SetInteractable(false);
  layoutElement->SetMinWidth(kSelectedMinWidth);
  image->SetColor(selectedColour);
  const std::string& label = labelText->text();
  if (label == pages::kSecondPageKey || label == pages::kSecondPageManyKey) image->SetColor(kSecondPageColour);
}

void ModeToggleButton::ResetLook() {
  button->SetInteractable(true);
  layoutElement->SetMinWidth(0);
  image->SetColor(engine::Color::white());
}

}  // namespace screens
