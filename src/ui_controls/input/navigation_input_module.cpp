/*
 * Polls two axes and two buttons and turns them into events for the event system's selected
 * object. Each Process pass sends the update event first, then a move, then submit or cancel, and
 * a used event ends the pass before the later steps. Moves are paced by state kept between frames:
 * the time, vector and run length of the last move sent. Activation makes sure there is a
 * selection to work on when the event system can supply one.
 */
#include "ui_controls/input/navigation_input_module.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/standalone_input_module.h"

namespace ui_controls {

using engine::Input;
namespace ui = engine::ui;

namespace {
/// Axis lengths below this give a move with no direction.
constexpr float kMoveDeadZone = 0.6f;

/// -1 or 1 by sign; 0 stays 0.
float Snap(float v) { return v < 0 ? -1.0f : (v > 0 ? 1.0f : 0.0f); }
}  // namespace

void NavigationInputModule::Describe(engine::TypeInfo<NavigationInputModule>& type) {
  using M = NavigationInputModule;
  type.Property("horizontalAxis", &M::horizontalAxis, &M::SetHorizontalAxis)
      .Property("verticalAxis", &M::verticalAxis, &M::SetVerticalAxis)
      .Property("submitButton", &M::submitButton, &M::SetSubmitButton)
      .Property("cancelButton", &M::cancelButton, &M::SetCancelButton)
      .Property("inputActionsPerSecond", &M::inputActionsPerSecond, &M::SetInputActionsPerSecond)
      .Property("repeatDelay", &M::repeatDelay, &M::SetRepeatDelay);
}

bool NavigationInputModule::ShouldActivateModule() {
  if (!BaseInputModule::ShouldActivateModule()) return false;
  // The buttons and axes are read, but the module is ready as soon as it is on.
  (void)Input::GetButtonDown(submitButton_);
  (void)Input::GetButtonDown(cancelButton_);
  (void)Input::GetAxisRaw(horizontalAxis_);
  (void)Input::GetAxisRaw(verticalAxis_);
  return true;
}

void NavigationInputModule::ActivateModule() {
  // The clash is only logged; activation goes on regardless.
  if (auto* other = GetComponent<ui::StandaloneInputModule>(); other && other->isActiveAndEnabled())
    engine::Debug::LogError(
        "a navigation input module shares its object with an enabled standalone input module; disable one of them",
        DebugPath());
  BaseInputModule::ActivateModule();
  ui::EventSystem* system = eventSystem();
  if (!system) return;
  engine::GameObject* toSelect = system->currentSelectedGameObject();
  // An existing selection is kept, and the event system's first object is the fallback. With
  // neither, null is passed on.
  if (!toSelect) toSelect = system->firstSelectedGameObject.Get();
  system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void NavigationInputModule::DeactivateModule() { BaseInputModule::DeactivateModule(); }

void NavigationInputModule::Process() {
  ui::EventSystem* system = eventSystem();
  if (!system) return;
  const bool used = SendUpdateEventToSelectedObject();
  // The update event has already gone out by now, so turning navigation events off silences only
  // moves, submits and cancels.
  if (!system->sendNavigationEvents || used) return;
  // A move that was used holds back submit and cancel for this frame; one that was sent but not
  // used does not.
  if (SendMoveEventToSelectedObject()) return;
  SendSubmitEventToSelectedObject();
}

bool NavigationInputModule::SendUpdateEventToSelectedObject() {
  engine::GameObject* selected = eventSystem()->currentSelectedGameObject();
  if (!selected) return false;
  ui::BaseEventData& data = GetBaseEventData();
  ui::ExecuteEvents::Execute(selected, data, ui::ExecuteEvents::updateSelectedHandler);
  return data.used();
}

engine::Vector2 NavigationInputModule::GetRawMoveVector() const {
  engine::Vector2 move(Input::GetAxisRaw(horizontalAxis_), Input::GetAxisRaw(verticalAxis_));
  // On the frame of a press the raw value may still be small. Snapping makes 0.3 count as 1, which
  // clears the move dead zone at once.
  if (Input::GetButtonDown(horizontalAxis_)) move.x = Snap(move.x);
  if (Input::GetButtonDown(verticalAxis_)) move.y = Snap(move.y);
  return move;
}

bool NavigationInputModule::SendMoveEventToSelectedObject() {
  const float now = engine::Time::unscaledTime();
  const engine::Vector2 move = GetRawMoveVector();
  if (engine::Mathf::Approximately(move.x, 0) && engine::Mathf::Approximately(move.y, 0)) {
    // Back at rest the run starts over, but the last vector and time are kept, so the next move is
    // still compared with them.
    consecutiveMoveCount_ = 0;
    return false;
  }
  // A button that went down this frame skips the wait altogether, so quick taps are not limited by
  // the repeat rate.
  const bool held = !Input::GetButtonDown(horizontalAxis_) && !Input::GetButtonDown(verticalAxis_);
  // A positive dot product means less than 90 degrees apart: right then up-right is similar, right
  // then up is not.
  const bool similar = engine::Vector2::Dot(move, lastMoveVector_) > 0;
  if (held) {
    // A rate of 0 or less never repeats.
    const float wait = similar && consecutiveMoveCount_ == 1
                           ? repeatDelay_
                           : (inputActionsPerSecond_ > 0 ? 1.0f / inputActionsPerSecond_ : engine::Mathf::Infinity);
    if (now <= prevActionTime_ + wait) return false;
  }
  ui::AxisEventData& data = GetAxisEventData(move.x, move.y, kMoveDeadZone);
  ui::ExecuteEvents::Execute(eventSystem()->currentSelectedGameObject(), data, ui::ExecuteEvents::moveHandler);
  // A change of direction starts a new run at 1, which brings the repeat delay back for the move
  // after it. From rest, 0 + 1 gives 1 as well.
  consecutiveMoveCount_ = similar ? consecutiveMoveCount_ + 1 : 1;
  prevActionTime_ = now;
  lastMoveVector_ = move;
  return data.used();
}

void NavigationInputModule::SendSubmitEventToSelectedObject() {
  engine::GameObject* selected = eventSystem()->currentSelectedGameObject();
  if (!selected) return;
  ui::BaseEventData& data = GetBaseEventData();
  // The two checks are independent: with both buttons down in one frame, submit goes first and
  // cancel follows with the same event data.
  if (Input::GetButtonDown(submitButton_)) ui::ExecuteEvents::Execute(selected, data, ui::ExecuteEvents::submitHandler);
  if (Input::GetButtonDown(cancelButton_)) ui::ExecuteEvents::Execute(selected, data, ui::ExecuteEvents::cancelHandler);
}

}  // namespace ui_controls
