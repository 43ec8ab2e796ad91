#pragma once
// A press starts a cooldown that counts down on scaled time, with its progress in seconds and percent; presses
// during the cooldown are told apart from the first one.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/pointer_event_data.h"

namespace ui_controls {

class RechargeButton : public engine::Behaviour, public engine::ui::IPointerDownHandler {
 public:
  /// With the pointer button of the press.
  using ButtonEvent = engine::Event<engine::ui::PointerEventData::InputButton>;

  static void Describe(engine::TypeInfo<RechargeButton>& type);

  bool InCooldown() const { return inCooldown_; }
  float RemainingTime() const { return remainingTime_; }
  int PercentRemaining() const { return percentRemaining_; }
  int PercentComplete() const { return percentComplete_; }

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void Update() override;
  /// Stops the count while a cooldown runs.
  void PauseCooldown();
  void ResumeCooldown();
  /// Ends the cooldown now, as if it had run out, and raises CooldownFinished.
  void StopCooldown();
  /// Stops the count but keeps the cooldown: later presses still count as presses during it.
  void HaltCounting() { Counting = false; }

  float CooldownDuration = 0;  ///< Seconds.
  float CooldownSpeed = 1;     ///< Multiplies the frame time while counting.
  bool Counting = false;
  float ElapsedTime = 0;  ///< Seconds of the cooldown behind.
  ButtonEvent FirstPressed;
  ButtonEvent PressedDuringCooldown;
  ButtonEvent CooldownFinished;

 private:
  void StartCooldown();

  bool inCooldown_ = false;
  float remainingTime_ = 0;  ///< Seconds.
  int percentRemaining_ = 0;
  int percentComplete_ = 0;
  /// The button of the last press; the left one before any.
  engine::ui::PointerEventData::InputButton lastButton_ = engine::ui::PointerEventData::InputButton::Left;
};

}  // namespace ui_controls
