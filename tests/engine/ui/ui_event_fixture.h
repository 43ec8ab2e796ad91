#pragma once
// A UI world with an event system and a standalone input module, driven by fingers and keys through the input
// backend, one frame at a time.
#include <string>

#include "engine/input/input_backend.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/standalone_input_module.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_fixture.h"
#include "support/input_hook.h"

namespace fallwise::testing {

class UIEventTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject& es = engine::GameObject::Create("EventSystem");
    system = &es.AddComponent<engine::ui::EventSystem>();
    module = &es.AddComponent<engine::ui::StandaloneInputModule>();
  }

  /// A rectangle that takes rays, at `rect` from the parent's lower left.
  engine::ui::RawImage& Target(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr) {
    engine::ui::RectTransform& rt = Box(name, rect, parent);
    return rt.gameObject().AddComponent<engine::ui::RawImage>();
  }

  // One change a frame, as the backend wants it.
  void Down(engine::Vector2 p, int finger = 1) {
    engine::InputBackend::FingerDown(finger, p);
    Frames(1);
  }
  void Move(engine::Vector2 p, int finger = 1) {
    engine::InputBackend::FingerMove(finger, p);
    Frames(1);
  }
  void Up(engine::Vector2 p, int finger = 1) {
    engine::InputBackend::FingerUp(finger, p);
    Frames(1);
  }
  void Tap(engine::Vector2 p) {
    Down(p);
    Up(p);
  }
  void Key(engine::KeyCode key) {
    engine::InputBackend::KeyDown(key);
    Frames(1);
    engine::InputBackend::KeyUp(key);
    Frames(1);
  }

  engine::ui::EventSystem* system = nullptr;
  engine::ui::StandaloneInputModule* module = nullptr;
  InputHook input;
};

}  // namespace fallwise::testing
