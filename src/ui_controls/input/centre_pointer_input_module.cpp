/*
 * Drives UI events from a virtual pointer held at the middle of the screen. Each Process call
 * reads the button, raycasts at the centre, and hands the result to ProcessPress, which sends
 * submit, press, click, drop and drag events. The pointer's data lives until a release, when it is
 * removed; the last press, click time and count are saved first and put back into the next data
 * created. That carry-over is what makes multiple clicks countable.
 */
#include "ui_controls/input/centre_pointer_input_module.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/standalone_input_module.h"

namespace ui_controls {

namespace ui = engine::ui;
using ui::ExecuteEvents;

void CentrePointerInputModule::Describe(engine::TypeInfo<CentrePointerInputModule>& type) {
  type.Field("clickButton", &CentrePointerInputModule::clickButton)
      .Field("pointerOffset", &CentrePointerInputModule::pointerOffset);
}

void CentrePointerInputModule::Start() {
  if (auto* other = GetComponent<ui::StandaloneInputModule>(); other && other->isActiveAndEnabled())
    engine::Debug::LogError(
        "a centre pointer input module shares its object with an enabled standalone input module; disable one of them",
        DebugPath());
}

void CentrePointerInputModule::Process() {
  const bool pressed = engine::Input::GetButtonDown(clickButton);
  const bool released = engine::Input::GetButtonUp(clickButton);
  ui::PointerEventData& data = GetCentrePointerEventData();
  ProcessPress(data, pressed, released);
  if (released) {
    // Saved after ProcessPress has updated the count and before the data is removed. The move step
    // is skipped on a release because it would work on removed data.
    lastClick_ = {data.lastPress, data.clickTime, data.clickCount};
    RemovePointerData(data);
  } else {
    ProcessMove(data);
  }
}

void CentrePointerInputModule::DeactivateModule() {
  PointerInputModule::DeactivateModule();
  ClearSelection();
}

ui::PointerEventData& CentrePointerInputModule::GetCentrePointerEventData() {
  ui::PointerEventData* data = nullptr;
  // True means the entry was just created, so the click history has to be restored; an entry kept
  // from the previous frame still holds its own.
  if (GetPointerData(kPointerId, data, true)) {
    data->lastPress = lastClick_.press;
    data->clickTime = lastClick_.time;
    data->clickCount = lastClick_.count;
  }
  data->Reset();
  data->position = engine::Vector2(static_cast<float>(engine::Screen::width()) * 0.5f,
                                   static_cast<float>(engine::Screen::height()) * 0.5f) +
                   pointerOffset;
  eventSystem()->RaycastAll(*data, raycastResultCache_);
  data->pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
  raycastResultCache_.clear();
  return *data;
}

void CentrePointerInputModule::ProcessPress(ui::PointerEventData& data, bool pressed, bool released) {
  engine::GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  // Refreshed before any event is sent, and becomes null when nothing under the pointer takes
  // enters.
  lookedAtHandler_ = ExecuteEvents::GetEventHandler<ui::IPointerEnterHandler>(over);
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Submit is tried first, up the hierarchy; pointer down is sent only if nobody takes it.
    engine::GameObject* press = ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::submitHandler);
    if (press) {
      data.eligibleForClick = false;  // a submit never also clicks
    } else {
      press = ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::pointerDownHandler);
      // An object that handles clicks but not presses still becomes the press target, so that the
      // release can match it and click.
      if (!press) press = ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(over);
    }
    // The count of clicks carries on only while the presses land on the same object; the last press is kept
    // across releases for that.
    if (press != data.lastPress.Get()) data.clickCount = 0;
    data.pointerPress = press;
    // Overwritten only after the comparison above, which needs the previous press.
    data.lastPress = press;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<ui::IDragHandler>(over);
    // Sent at the press itself, without waiting for movement; the matching end is sent at release.
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag, data, ExecuteEvents::beginDragHandler);
  }
  if (released) {
    ExecuteEvents::Execute(data.pointerPress, data, ExecuteEvents::pointerUpHandler);
    engine::GameObject* click = ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(over);
    // A click needs the release to be over the same click handler that was pressed. Otherwise, if
    // a drag handler was found at the press, the release counts as a drop on what lies under the
    // pointer.
    if (data.pointerPress && data.pointerPress.Get() == click && data.eligibleForClick) {
      const float now = engine::Time::unscaledTime();
      // With a count of 1 and a last click at 10.0, a click at 10.2 makes 2 and one at 10.5 starts
      // again at 1. A press on another object has already set the count to 0, so even a quick
      // click there gives 1.
      data.clickCount = now - data.clickTime < kMultiClickSeconds ? data.clickCount + 1 : 1;
      data.clickTime = now;
      ExecuteEvents::Execute(data.pointerPress, data, ExecuteEvents::pointerClickHandler);
    } else if (data.pointerDrag) {
      ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::dropHandler);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The end of the drag comes after any drop, and the drag target is cleared last because both
    // steps depend on it.
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag, data, ExecuteEvents::endDragHandler);
    data.pointerDrag = nullptr;
  }
}

}  // namespace ui_controls
