/*
 * Drives the UI from touches, the mouse and the navigation axes. UpdateModule samples the mouse
 * position, ShouldActivateModule looks for input, and Process then does a frame's work: the
 * selected object's update event, then touches or else the mouse, then navigation. Touches and the
 * right and middle buttons share ProcessTouchPress, which fills in the press, click and drag
 * targets that ProcessDrag and the later release rely on.
 */
#include "engine/ui/events/standalone_input_module.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace engine::ui {

namespace {
/// Presses on the same object closer together than this count as one multiple click.
constexpr float kMultiClickSeconds = 0.3f;
}  // namespace

void StandaloneInputModule::Describe(TypeInfo<StandaloneInputModule>& type) {
  using M = StandaloneInputModule;
  type.Field("horizontalAxis", &M::horizontalAxis)
      .Field("verticalAxis", &M::verticalAxis)
      .Field("submitButton", &M::submitButton)
      .Field("cancelButton", &M::cancelButton)
      .Field("inputActionsPerSecond", &M::inputActionsPerSecond)
      .Field("repeatDelay", &M::repeatDelay)
      .Field("forceModuleActive", &M::forceModuleActive);
}

// ShouldActivateModule compares the two positions kept here, so this must run before it for mouse
// movement to be noticed.
void StandaloneInputModule::UpdateModule() {
  lastMousePosition_ = mousePosition_;
  mousePosition_ = Input::mousePosition();
}

bool StandaloneInputModule::ShouldActivateModule() {
  // The base's refusal is final; forceModuleActive only replaces the search for input that
  // follows.
  if (!PointerInputModule::ShouldActivateModule()) return false;
  return forceModuleActive || Input::GetButtonDown(submitButton) || Input::GetButtonDown(cancelButton) ||
         !Mathf::Approximately(Input::GetAxisRaw(horizontalAxis), 0) ||
         !Mathf::Approximately(Input::GetAxisRaw(verticalAxis), 0) ||
         (mousePosition_ - lastMousePosition_).sqrMagnitude() > 0 || Input::GetMouseButtonDown(0) ||
         Input::GetMouseButtonDown(1) || Input::GetMouseButtonDown(2) || Input::touchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
  EventSystem* system = eventSystem();
  // Both are set alike so that movement from before the activation does not count as new.
  mousePosition_ = lastMousePosition_ = Input::mousePosition();
  GameObject* toSelect = system->currentSelectedGameObject();
  if (!toSelect) toSelect = system->firstSelectedGameObject.Get();
  system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

// Also drops the pointer records, so no press or drag carries over into the next activation.
void StandaloneInputModule::DeactivateModule() { ClearSelection(); }

void StandaloneInputModule::Process() {
  // A used update event holds back both navigation steps, and a used move holds back submit and
  // cancel. Pointer events are sent either way.
  bool used = SendUpdateEventToSelectedObject();
  if (!ProcessTouchEvents()) ProcessMouseEvent();
  if (eventSystem()->sendNavigationEvents) {
    if (!used) used = SendMoveEventToSelectedObject();
    if (!used) SendSubmitEventToSelectedObject();
  }
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
  GameObject* selected = eventSystem()->currentSelectedGameObject();
  if (!selected) return false;
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute(selected, data, ExecuteEvents::updateSelectedHandler);
  return data.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
  GameObject* selected = eventSystem()->currentSelectedGameObject();
  if (!selected) return false;
  BaseEventData& data = GetBaseEventData();
  // Submit and cancel can both go out in one frame. They share one event, so the result is true if
  // either handler used it.
  if (Input::GetButtonDown(submitButton)) ExecuteEvents::Execute(selected, data, ExecuteEvents::submitHandler);
  if (Input::GetButtonDown(cancelButton)) ExecuteEvents::Execute(selected, data, ExecuteEvents::cancelHandler);
  return data.used();
}

Vector2 StandaloneInputModule::GetRawMoveVector() const {
  Vector2 move(Input::GetAxisRaw(horizontalAxis), Input::GetAxisRaw(verticalAxis));
  if (Input::GetButtonDown(horizontalAxis)) move.x = move.x < 0 ? -1.0f : (move.x > 0 ? 1.0f : 0.0f);
  if (Input::GetButtonDown(verticalAxis)) move.y = move.y < 0 ? -1.0f : (move.y > 0 ? 1.0f : 0.0f);
  return move;
}

// Sends at once on a fresh press, then repeats while the axis is held. With the default settings,
// a press at 1.0 s sends a move, the second follows after 1.5 s, and later ones come about 0.1 s
// apart. Letting go resets the count, so the next hold waits the long delay again.
bool StandaloneInputModule::SendMoveEventToSelectedObject() {
  const float now = Time::unscaledTime();
  const Vector2 move = GetRawMoveVector();
  if (Mathf::Approximately(move.x, 0) && Mathf::Approximately(move.y, 0)) {
    consecutiveMoveCount_ = 0;
    return false;
  }
  // A positive dot product means the directions are less than 90 degrees apart. A larger turn
  // restarts the count below.
  const bool similar = Vector2::Dot(move, lastMoveVector_) > 0;
  const bool freshPress = Input::GetButtonDown(horizontalAxis) || Input::GetButtonDown(verticalAxis);
  if (!freshPress) {
    // Held: the first repeat waits the repeat delay, later ones the repeat rate.
    const float wait =
        similar && consecutiveMoveCount_ == 1 ? repeatDelay : 1.0f / Mathf::Max(inputActionsPerSecond, 0.001f);
    // The rate was floored at 0.001, so a setting of 0 gives a wait of 1000 s instead of a
    // division by zero.
    if (now <= prevActionTime_ + wait) return false;
  }
  AxisEventData& data = GetAxisEventData(move.x, move.y, 0.6f);
  if (data.moveDir == MoveDirection::None) {
    consecutiveMoveCount_ = 0;
    return false;
  }
  ExecuteEvents::Execute(eventSystem()->currentSelectedGameObject(), data, ExecuteEvents::moveHandler);
  if (!similar) consecutiveMoveCount_ = 0;
  ++consecutiveMoveCount_;
  // Time and direction are stored only for moves actually sent, so frames spent waiting do not
  // push the next repeat back.
  prevActionTime_ = now;
  lastMoveVector_ = move;
  return data.used();
}

bool StandaloneInputModule::ProcessTouchEvents() {
  const auto touches = Input::touches();
  for (const Touch& touch : touches) {
    bool pressed = false, released = false;
    PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
    // The finger's old record was destroyed when it lifted, so the new one gets the last tap back.
    // This must come before ProcessTouchPress, which reads these fields to count clicks.
    if (pressed && !data->lastPress) {
      if (auto it = lastTaps_.find(touch.fingerId); it != lastTaps_.end()) {
        data->lastPress = it->second.press;
        data->clickTime = it->second.time;
        data->clickCount = it->second.count;
      }
    }
    ProcessTouchPress(*data, pressed, released);
    if (!released) {
      ProcessMove(*data);
      ProcessDrag(*data);
    } else {
      // Saved before the removal, which destroys the data.
      lastTaps_[touch.fingerId] = {data->lastPress, data->clickTime, data->clickCount};
      RemovePointerData(*data);
    }
  }
  return !touches.empty();
}

// Both halves run in order when a tap starts and ends in one frame. The release half depends on
// the targets stored by the press half.
void StandaloneInputModule::ProcessTouchPress(PointerEventData& e, bool pressed, bool released) {
  GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over, e);
    // A finger does not hover beforehand, so the enter is sent here, ahead of the pointer down.
    if (e.pointerEnter.Get() != over) HandlePointerExitAndEnter(e, over);
    GameObject* press = ExecuteEvents::ExecuteHierarchy(over, e, ExecuteEvents::pointerDownHandler);
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that handles only clicks still becomes the press target, and so can count multiple
    // clicks.
    if (!press) press = click;
    const float now = Time::unscaledTime();
    // Presses on one object at 1.0, 1.2 and 1.6 s count 1, 2 and 1, because the last gap of 0.4 s
    // is over the limit. lastPress is used because pointerPress is cleared at release.
    if (press && press == e.lastPress.Get())
      e.clickCount = now - e.clickTime < kMultiClickSeconds ? e.clickCount + 1 : 1;
    else
      e.clickCount = 1;
    e.clickTime = now;
    e.pointerPress = press;
    e.lastPress = press;
    e.rawPointerPress = over;
    e.pointerClick = click;
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (e.pointerDrag) ExecuteEvents::Execute(e.pointerDrag, e, ExecuteEvents::initializePotentialDrag);
  }
  if (released) {
    ExecuteEvents::Execute(e.pointerPress, e, ExecuteEvents::pointerUpHandler);
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The click handler under the release must be the one found at the press. A drag by the
    // pressed object itself leaves the click eligible.
    if (e.pointerClick && e.pointerClick.Get() == click && e.eligibleForClick)
      ExecuteEvents::Execute(e.pointerClick, e, ExecuteEvents::pointerClickHandler);
    // The drop goes to what lies under the pointer, and comes before the end of the drag. Both
    // need the dragging flag, which is therefore cleared after them.
    if (e.pointerDrag && e.dragging) ExecuteEvents::ExecuteHierarchy(over, e, ExecuteEvents::dropHandler);
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerClick = nullptr;
    // Straight to the object that took the drag, wherever it has moved since.
    if (e.pointerDrag && e.dragging) ExecuteEvents::Execute(e.pointerDrag, e, ExecuteEvents::endDragHandler);
    e.dragging = false;
    e.pointerDrag = nullptr;
    // A lifted finger leaves what it was over.
    HandlePointerExitAndEnter(e, nullptr);
  }
}

void StandaloneInputModule::ProcessMouseEvent() {
  MouseState& mouse = GetMousePointerEventData();
  ButtonState& left = mouse.Get(PointerEventData::InputButton::Left);
  ProcessMousePress(left);
  // Only the left record sends hover moves here, as the three buttons share one position.
  ProcessMove(*left.data);
  ProcessDrag(*left.data);
  for (auto b : {PointerEventData::InputButton::Right, PointerEventData::InputButton::Middle}) {
    ButtonState& state = mouse.Get(b);
    ProcessMousePress(state);
    ProcessDrag(*state.data);
  }
  if (left.data->IsScrolling()) {
    GameObject* over = left.data->pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::ExecuteHierarchy(over, *left.data, ExecuteEvents::scrollHandler);
  }
}

void StandaloneInputModule::ProcessMousePress(const ButtonState& button) {
  // The left button is a finger: its presses and releases came through the touches.
  if (button.button == PointerEventData::InputButton::Left) return;
  PointerEventData& e = *button.data;
  const bool pressed = button.PressedThisFrame(), released = button.ReleasedThisFrame();
  if (!pressed && !released) return;
  ProcessTouchPress(e, pressed, released);
  // The release above sent an exit, but the mouse is still there, so this enters the object under
  // it again.
  if (released) ProcessMove(e);
}

}  // namespace engine::ui
