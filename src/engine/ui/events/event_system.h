#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/raycast_result.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class BaseInputModule;
class PointerEventData;

/// Turns input into UI events once a frame, in the frame's UI phase, through the first input module on its object
/// that wants to run. It keeps the selection (what keys and controllers act on) and asks the raycasters what a
/// pointer is over. With several, the current one is the first enabled.
class EventSystem : public UIBehaviour {
 public:
  static void Describe(TypeInfo<EventSystem>& type);

  static EventSystem* current();
  static void SetCurrent(EventSystem* system);

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  /// Selected when an input module starts and nothing else is.
  Ref<GameObject> firstSelectedGameObject;
  /// Whether move, submit and cancel events are sent.
  bool sendNavigationEvents = true;
  /// Pixels a pointer must move before a drag begins.
  int pixelDragThreshold = 10;

  BaseInputModule* currentInputModule() const;
  /// True while a selection change is being sent out; selecting then is refused.
  bool alreadySelecting() const { return selecting_; }
  /// Deselects the old object and selects the new one, each told with `eventData`.
  void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
  void SetSelectedGameObject(GameObject* selected);

  /// Every raycaster's hits at the pointer, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  /// Whether the pointer (a finger id, or the mouse's -1) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  /// Finds the input modules on the object again; they call this when enabled or disabled.
  void UpdateModules();
  /// One frame of event processing; the frame's UI phase runs it on the current event system.
  void Tick();

  /// How the raycast results are ordered: raycasters' priorities, sorting layer, sorting order, depth, distance.
  static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ChangeModule(BaseInputModule* module);

  Ref<GameObject> selected_;
  Ref<BaseInputModule> currentModule_;
  std::vector<Ref<BaseInputModule>> modules_;
  bool selecting_ = false;
  BaseEventData dummyData_{this};
};

}  // namespace engine::ui
