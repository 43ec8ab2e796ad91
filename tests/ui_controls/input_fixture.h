#pragma once
// A UI world whose event system runs the module a test gives it, fed by keys and fingers through the input
// backend, and a component that records the UI events it is sent.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/input/input_backend.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_fixture.h"
#include "support/input_hook.h"

namespace fallwise::testing {

/// Writes down each event it takes, as "move Right", "submit", "click 2" and so on.
class EventLog : public engine::Behaviour,
                 public engine::ui::IMoveHandler,
                 public engine::ui::ICancelHandler,
                 public engine::ui::IPointerEnterHandler,
                 public engine::ui::IPointerExitHandler,
                 public engine::ui::IDeselectHandler {
 public:
  void OnMove(engine::ui::AxisEventData& e) override { events.push_back("move " + Direction(e.moveDir)); }
  void OnCancel(engine::ui::BaseEventData&) override { events.push_back("cancel"); }
  void OnPointerEnter(engine::ui::PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(engine::ui::PointerEventData&) override { events.push_back("exit"); }
  void OnDeselect(engine::ui::BaseEventData&) override { events.push_back("deselect"); }

  static std::string Direction(engine::ui::MoveDirection d) {
    switch (d) {
      case engine::ui::MoveDirection::Left:
        return "Left";
      case engine::ui::MoveDirection::Right:
        return "Right";
      case engine::ui::MoveDirection::Up:
        return "Up";
      case engine::ui::MoveDirection::Down:
        return "Down";
      default:
        return "None";
    }
  }
  std::vector<std::string> events;
};

/// Takes submits as well.
class SubmitLog : public EventLog, public engine::ui::ISubmitHandler {
 public:
  void OnSubmit(engine::ui::BaseEventData&) override { events.push_back("submit"); }
};

/// Takes presses and clicks, noting the click count.
class ClickLog : public EventLog, public engine::ui::IPointerDownHandler, public engine::ui::IPointerClickHandler {
 public:
  void OnPointerDown(engine::ui::PointerEventData&) override { events.push_back("down"); }
  void OnPointerClick(engine::ui::PointerEventData& e) override {
    events.push_back("click " + std::to_string(e.clickCount));
  }
};

class InputModuleTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
    systemObject = &engine::GameObject::Create("EventSystem");
    system = &systemObject->AddComponent<engine::ui::EventSystem>();
  }

  /// A rectangle that takes rays, with component T to record what it is sent.
  template <class T>
  T& Recorder(const std::string& name, engine::Rect rect) {
    engine::ui::RectTransform& rt = Box(name, rect);
    rt.gameObject().AddComponent<engine::ui::RawImage>();
    return rt.gameObject().AddComponent<T>();
  }

  /// Each key change takes one frame of `seconds`.
  void KeyDown(engine::KeyCode key, double seconds = 1.0 / 60) {
    engine::InputBackend::KeyDown(key);
    Frames(1, seconds);
  }
  void KeyUp(engine::KeyCode key, double seconds = 1.0 / 60) {
    engine::InputBackend::KeyUp(key);
    Frames(1, seconds);
  }
  void Key(engine::KeyCode key, double seconds = 1.0 / 60) {
    KeyDown(key, seconds);
    KeyUp(key, seconds);
  }

  engine::GameObject* systemObject = nullptr;
  engine::ui::EventSystem* system = nullptr;
  fallwise::testing::InputHook input;
};

}  // namespace fallwise::testing
