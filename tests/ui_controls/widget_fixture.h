#pragma once
// A UI world for the selectable widgets: buttons with a label, a journal that keeps the order in which events
// arrived, and the mouse's right button for clicks that must be ignored.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input/input_backend.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_fixture.h"

namespace fallwise::testing {

class WidgetTest : public UIEventTest {
 protected:
  /// A button of `rect` with an image as its target graphic and a label child.
  engine::ui::Button& MakeButton(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr,
                                 const std::string& label = "") {
    engine::ui::RectTransform& rt = Box(name, rect, parent);
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    auto& button = rt.gameObject().AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    engine::ui::RectTransform& labelRect =
        Box(name + " Label", engine::Rect(0, 0, rect.width, rect.height), &rt.gameObject());
    auto& text = labelRect.gameObject().AddComponent<engine::ui::Text>();
    text.SetText(label.empty() ? name : label);
    text.SetRaycastTarget(false);
    return button;
  }

  /// A right-button click of the mouse at `p`.
  void RightClick(engine::Vector2 p) {
    engine::InputBackend::MouseMove(p);
    Frames(1);
    engine::InputBackend::MouseButtonDown(1);
    Frames(1);
    engine::InputBackend::MouseButtonUp(1);
    Frames(1);
  }

  /// Makes `object` the selection and presses the submit key.
  void Submit(engine::GameObject& object) {
    system->SetSelectedGameObject(&object);
    Key(engine::KeyCode::Return);
  }

  /// Adds a listener to `event` that writes `name` and the values it carried to the journal.
  template <class... T, class E>
  void Log(E& event, const std::string& name) {
    event.AddListener(engine::Action<T...>(
        nullptr, [this, name](T... v) { journal.push_back(name + Join(v...)); },
        reinterpret_cast<uintptr_t>(&event) ^ std::hash<std::string>{}(name)));
  }

  std::vector<std::string> journal;

 private:
  template <class... T>
  static std::string Join(const T&... v) {
    std::string out;
    ((out += " " + Text(v)), ...);
    return out;
  }
  template <class T>
  static std::string Text(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
      return v ? "true" : "false";
    else if constexpr (std::is_enum_v<T>)
      return std::to_string(static_cast<int>(v));
    else if constexpr (std::is_convertible_v<T, std::string>)
      return std::string(v);
    else if constexpr (std::is_pointer_v<T>)
      return v ? v->name() : "null";
    else
      return std::to_string(v);
  }
};

}  // namespace fallwise::testing
