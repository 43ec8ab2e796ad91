/*
 * Keeps the event system's module list current as modules switch on and off, and gives subclasses
 * the shared steps for turning input into events. Hover changes go through
 * HandlePointerExitAndEnter, which sends exits from the old object upward and then enters from the
 * new one upward, both stopping below the ancestor that FindCommonRoot reports. The axis and base
 * events are members rebuilt on each request, so a reference handed out earlier shows the data of
 * the latest request.
 */
#include "engine/ui/events/base_input_module.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

BaseInputModule::BaseInputModule() = default;

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

void BaseInputModule::OnEnable() {
  if (EventSystem* system = eventSystem()) system->UpdateModules();
}

void BaseInputModule::OnDisable() {
  if (EventSystem* system = eventSystem()) system->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const RaycastResult& r : candidates)
    if (r.gameObject) return r;
  return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  // Squared lengths are compared, which spares a square root. With the default dead zone of 0.6
  // the limit is 0.36: (0.5, 0.3) has 0.34 and gives None, (0.6, 0.3) has 0.45 and gives Right.
  if (Vector2(x, y).sqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
  // The comparison is strict, so a perfect diagonal counts as vertical: (0.7, 0.7) gives Up.
  if (Mathf::Abs(x) > Mathf::Abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
  if (!IsAlive(a) || !IsAlive(b)) return nullptr;
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
  if (!IsAlive(newEnterTarget) || !data.pointerEnter) {
    auto hovered = data.hovered;  // handlers may change the list
    for (const auto& h : hovered) ExecuteEvents::Execute(h.Get(), data, ExecuteEvents::pointerExitHandler);
    data.hovered.clear();
    if (!IsAlive(newEnterTarget)) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnterTarget) return;
  GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
  for (GameObject* o = data.pointerEnter.Get(); o && o != common; o = o->parent()) {
    ExecuteEvents::Execute(o, data, ExecuteEvents::pointerExitHandler);
    // Exited objects leave the list one by one, and references that have gone empty are dropped
    // along with them.
    std::erase_if(data.hovered, [o](const Ref<GameObject>& h) { return h.Get() == o || !h; });
  }
  // Changed between the two walks: exit handlers still see the old object here, enter handlers
  // already see the new one.
  data.pointerEnter = newEnterTarget;
  for (GameObject* o = newEnterTarget; o && o != common; o = o->parent()) {
    ExecuteEvents::Execute(o, data, ExecuteEvents::pointerEnterHandler);
    data.hovered.emplace_back(o);
  }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
  axisEventData_ = AxisEventData(eventSystem());
  axisEventData_.moveVector = {x, y};
  axisEventData_.moveDir = DetermineMoveDirection(x, y, moveDeadZone);
  return axisEventData_;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  baseEventData_ = BaseEventData(eventSystem());
  return baseEventData_;
}

}  // namespace engine::ui
