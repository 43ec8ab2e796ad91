#pragma once
#include "engine/core/vector.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

class BaseInputModule;
class EventSystem;

enum class MoveDirection { Left, Up, Right, Down, None };

/// What every UI event carries: its event system, and whether a handler used it up.
class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}
  virtual ~BaseEventData() = default;

  void Reset() { used_ = false; }
  void Use() { used_ = true; }
  bool used() const { return used_; }

  EventSystem* eventSystem() const { return eventSystem_; }
  BaseInputModule* currentInputModule() const;
  GameObject* selectedObject() const;
  /// Selects through the event system, with this event as the reason.
  void SetSelectedObject(GameObject* object);

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

/// A move from the keyboard or a controller.
class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine::ui
