#pragma once
#include <vector>

#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/raycast_result.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class EventSystem;
class PointerEventData;

/// Turns one kind of input into events. The event system on the same object picks one module a frame and calls
/// Process on it; subclasses decide what they read and send.
class BaseInputModule : public UIBehaviour {
 public:
  BaseInputModule();

  /// The event system on the same object.
  EventSystem* eventSystem() const;

  virtual void Process() = 0;
  /// Whether the module can run on this platform.
  virtual bool IsModuleSupported() { return true; }
  /// Whether it wants to be the running module; by default while it is on.
  virtual bool ShouldActivateModule() { return IsActive(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  /// Runs every frame on every module, before one of them processes.
  virtual void UpdateModule() {}
  virtual bool IsPointerOverGameObject(int /*pointerId*/) { return false; }

  /// The first hit with an object, or an empty result.
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  /// The direction a move of (x, y) stands for; None inside the dead zone.
  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
  /// The nearest object that is `a` or above it and also `b` or above it.
  static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Sends exits to what the pointer left and enters to what it reached, up to their common parent.
  void HandlePointerExitAndEnter(PointerEventData& currentPointerData, GameObject* newEnterTarget);
  virtual AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
  virtual BaseEventData& GetBaseEventData();

  std::vector<RaycastResult> raycastResultCache_;

 private:
  AxisEventData axisEventData_{nullptr};
  BaseEventData baseEventData_{nullptr};
};

}  // namespace engine::ui
