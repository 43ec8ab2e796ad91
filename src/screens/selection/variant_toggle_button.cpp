#include "screens/selection/variant_toggle_button.h"

#include "engine/core/world.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "screens/selection/chapter_select_screen.h"

namespace screens {

void VariantToggleButton::Describe(engine::TypeInfo<VariantToggleButton>& type) {
  type.Field("toggledObject", &VariantToggleButton::toggledObject).Method("OnClick", &VariantToggleButton::OnClick);
}

void VariantToggleButton::Start() {
  screen = engine::FindObjectOfType<ChapterSelectScreen>();
  // The scene shows the main view's state; a scene opened in the extra view starts one flip on.
  if (toggledObject && foundation::GameManager::Instance()->worldVariant)
    toggledObject->SetActive(!toggledObject->activeSelf());
}

void VariantToggleButton::OnClick() {
  screen->ToggleVariant();
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::VariantToggled);
  if (toggledObject) toggledObject->SetActive(!toggledObject->activeSelf());
}

}  // namespace screens
