/*
 * Turns touches and mouse state into PointerEventData records and sends the enter, exit and drag
 * events that follow from them. Records live in pointerData_, keyed by finger id or negative mouse
 * id, and carry press and drag state from frame to frame. A derived module fetches a record, which
 * refreshes its position, delta and raycast, then handles presses, then calls ProcessMove and
 * ProcessDrag, which read those refreshed fields.
 */
#include "engine/ui/events/pointer_input_module.h"

#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace engine::ui {

using Press = PointerEventData::FramePressState;

// A press and release within one frame answers true here and in ReleasedThisFrame, so a quick
// click loses neither half.
bool PointerInputModule::ButtonState::PressedThisFrame() const {
  return state == Press::Pressed || state == Press::PressedAndReleased;
}
bool PointerInputModule::ButtonState::ReleasedThisFrame() const {
  return state == Press::Released || state == Press::PressedAndReleased;
}

// False means either that the record was found or that it is missing and create is off; data is
// null only in the second case. The map owns the record.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  auto it = pointerData_.find(id);
  if (it != pointerData_.end()) {
    data = it->second.get();
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  auto made = std::make_unique<PointerEventData>(eventSystem());
  made->pointerId = id;
  data = made.get();
  pointerData_[id] = std::move(made);
  return true;
}

// Destroys the record, so the caller's reference dangles afterwards; copy out what is still needed
// first.
void PointerInputModule::RemovePointerData(PointerEventData& data) { pointerData_.erase(data.pointerId); }

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) {
  PointerEventData* data = nullptr;
  GetPointerData(id, data, false);
  return data;
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPosition, Vector2 position, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  // Compares squares to avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 +
  // 64 = 100, which reaches 100 and starts the drag.
  return (pressPosition - position).sqrMagnitude() >= threshold * threshold;
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
  PointerEventData* data = nullptr;
  const bool created = GetPointerData(touch.fingerId, data, true);
  data->Reset();
  // A finger without a record counts as pressed whatever its phase. One first seen as Ended is
  // both pressed and released in the same frame.
  pressed = created || touch.phase == TouchPhase::Began;
  released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
  if (created) data->position = touch.position;
  data->delta = pressed ? Vector2() : touch.position - data->position;
  data->position = touch.position;
  data->button = PointerEventData::InputButton::Left;
  // A cancelled touch is over nothing, so its release finds no object under the finger.
  if (touch.phase == TouchPhase::Canceled) {
    data->pointerCurrentRaycast.Clear();
  } else {
    eventSystem()->RaycastAll(*data, raycastResultCache_);
    data->pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
    raycastResultCache_.clear();
  }
  return data;
}

// Copies just what the mouse buttons share. Press, click and drag fields stay out, because each
// button keeps its own across frames.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.position = from.position;
  to.delta = from.delta;
  to.scrollDelta = from.scrollDelta;
  to.pointerCurrentRaycast = from.pointerCurrentRaycast;
  to.pointerEnter = from.pointerEnter;
}

PointerEventData::FramePressState PointerInputModule::StateForMouseButton(int button) {
  const bool pressed = Input::GetMouseButtonDown(button);
  const bool released = Input::GetMouseButtonUp(button);
  // Tested first, or a click that fits in one frame would report only its press.
  if (pressed && released) return Press::PressedAndReleased;
  if (pressed) return Press::Pressed;
  if (released) return Press::Released;
  return Press::NotChanged;
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
  PointerEventData* left = nullptr;
  const bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  const Vector2 position = Input::mousePosition();
  // Makes the first delta zero instead of a jump from the record's default position.
  if (created) left->position = position;
  left->delta = position - left->position;
  left->position = position;
  left->scrollDelta = Input::mouseScrollDelta();
  left->button = PointerEventData::InputButton::Left;
  eventSystem()->RaycastAll(*left, raycastResultCache_);
  left->pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
  raycastResultCache_.clear();

  PointerEventData* right = nullptr;
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  CopyFromTo(*left, *right);
  right->button = PointerEventData::InputButton::Right;
  PointerEventData* middle = nullptr;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->button = PointerEventData::InputButton::Middle;

  // MouseState::Get indexes this array by the InputButton value, so the order here must match the
  // enumerators.
  mouseState_.buttons[0] = {PointerEventData::InputButton::Left, StateForMouseButton(0), left};
  mouseState_.buttons[1] = {PointerEventData::InputButton::Right, StateForMouseButton(1), right};
  mouseState_.buttons[2] = {PointerEventData::InputButton::Middle, StateForMouseButton(2), middle};
  return mouseState_;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
  HandlePointerExitAndEnter(pointerEvent, pointerEvent.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& e) {
  if (!e.IsPointerMoving() || !e.pointerDrag) return;
  EventSystem* system = eventSystem();
  // Begin and the first drag event can go out in the same call, with begin first.
  if (!e.dragging && ShouldStartDrag(e.pressPosition, e.position, static_cast<float>(system->pixelDragThreshold),
                                     e.useDragThreshold)) {
    ExecuteEvents::Execute(e.pointerDrag, e, ExecuteEvents::beginDragHandler);
    e.dragging = true;
  }
  if (!e.dragging) return;
  // A drag taken by another object than the press ends the press: no click will come of it.
  if (e.pointerPress != e.pointerDrag) {
    ExecuteEvents::Execute(e.pointerPress, e, ExecuteEvents::pointerUpHandler);
    // ProcessTouchPress checks this flag at release before it sends a click.
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute(e.pointerDrag, e, ExecuteEvents::dragHandler);
}

// Reads the object last entered instead of casting a new ray. An unknown id answers false and adds
// no record.
bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
  PointerEventData* data = GetLastPointerEventData(pointerId);
  return data && data->pointerEnter;
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
  EventSystem* system = eventSystem();
  GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  // Compares select handlers, not the object hit, so pressing something whose handler is already
  // selected keeps the selection.
  if (handler != system->currentSelectedGameObject()) system->SetSelectedGameObject(nullptr, pointerEvent);
}

void PointerInputModule::ClearSelection() {
  BaseEventData& base = GetBaseEventData();
  // Exits go out before the records are destroyed, since the handlers receive them.
  for (auto& [id, data] : pointerData_) HandlePointerExitAndEnter(*data, nullptr);
  pointerData_.clear();
  eventSystem()->SetSelectedGameObject(nullptr, base);
}

}  // namespace engine::ui
