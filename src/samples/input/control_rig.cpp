#include "samples/input/control_rig.h"

#include "engine/assets/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/standalone_input_module.h"
#include "samples/input/virtual_input_manager.h"

namespace samples {

namespace {

engine::ui::StandaloneInputModule* CreateEventSystem() {
  engine::GameObject& holder = engine::GameObject::Create(kEventSystemObjectName);
  holder.AddComponent<engine::ui::EventSystem>();
  return &holder.AddComponent<engine::ui::StandaloneInputModule>();
}

}  // namespace

void TouchControlsSwitch::Describe(engine::TypeInfo<TouchControlsSwitch>& type) {
  type.Method("RefreshControls", &TouchControlsSwitch::RefreshControls);
}

void TouchControlsSwitch::Start() {
  if (!engine::FindObjectOfType<engine::ui::EventSystem>()) CreateEventSystem();
}

void TouchControlsSwitch::SetControlsActive(bool active) {
  for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(active);
}

void EventSystemGuard::Awake() {
  if (engine::FindObjectOfType<engine::ui::EventSystem>()) return;
  CreateEventSystem()->forceModuleActive = true;
}

void ResetOnButton::Update() {
  if (!VirtualInputManager::WasButtonPressed(kResetButtonName)) return;
  engine::SceneManager::LoadScene(engine::SceneManager::GetSceneAt(0).name());
}

}  // namespace samples
