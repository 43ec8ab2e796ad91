/*
 * Runs a cooldown that a press starts and Update counts down. inCooldown_ says a cooldown exists,
 * Counting that its time is moving; a paused one has the first without the second. Running out and
 * stopping by hand both end in StopCooldown.
 */
#include "ui_controls/buttons/recharge_button.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/time.h"

namespace ui_controls {

void RechargeButton::Describe(engine::TypeInfo<RechargeButton>& type) {
  using R = RechargeButton;
  type.Field("CooldownDuration", &R::CooldownDuration)
      .Field("CooldownSpeed", &R::CooldownSpeed)
      .Field("Counting", &R::Counting)
      .Field("ElapsedTime", &R::ElapsedTime)
      .Field("FirstPressed", &R::FirstPressed)
      .Field("PressedDuringCooldown", &R::PressedDuringCooldown)
      .Field("CooldownFinished", &R::CooldownFinished)
      .Method("PauseCooldown", &R::PauseCooldown)
      .Method("ResumeCooldown", &R::ResumeCooldown)
      .Method("StopCooldown", &R::StopCooldown)
      .Method("HaltCounting", &R::HaltCounting);
}

void RechargeButton::OnPointerDown(engine::ui::PointerEventData& e) {
  // Stored before any event, so a listener that stops the cooldown gets this press's button in
  // CooldownFinished.
  lastButton_ = e.button;
  if (inCooldown_) {
    PressedDuringCooldown.Invoke(e.button);
    // A listener that ended the cooldown lets this press start the next one.
    if (inCooldown_) return;
  }
  // Raised before the cooldown starts, so a listener can still set the CooldownDuration this one
  // will use.
  FirstPressed.Invoke(e.button);
  StartCooldown();
}

void RechargeButton::StartCooldown() {
  remainingTime_ = CooldownDuration;
  Counting = true;
  inCooldown_ = true;
}

void RechargeButton::Update() {
  if (!Counting) return;
  remainingTime_ -= engine::Time::deltaTime() * CooldownSpeed;
  ElapsedTime = CooldownDuration - remainingTime_;
  if (remainingTime_ < 0) {
    StopCooldown();
    return;
  }
  if (CooldownDuration > 0) {
    // With a duration of 4, a speed of 2 and a 0.5 second frame, 3 seconds remain: 75 and 25
    // percent. Both are cut, not rounded, so they may add up to 99: 1 of 3 seconds left gives 33
    // and 66.
    percentRemaining_ = engine::Mathf::ToIntSafe(std::trunc(remainingTime_ / CooldownDuration * 100));
    percentComplete_ = engine::Mathf::ToIntSafe(std::trunc(ElapsedTime / CooldownDuration * 100));
  } else {
    // A cooldown of no length is all done.
    percentRemaining_ = 0;
    percentComplete_ = 100;
  }
}

void RechargeButton::PauseCooldown() {
  if (inCooldown_) Counting = false;
}

void RechargeButton::ResumeCooldown() {
  // Without this check, resuming with no cooldown would let Update drop below zero and raise
  // CooldownFinished.
  if (inCooldown_) Counting = true;
}

void RechargeButton::StopCooldown() {
  ElapsedTime = CooldownDuration;
  remainingTime_ = 0;
  percentRemaining_ = 0;
  percentComplete_ = 100;
  Counting = false;
  inCooldown_ = false;
  CooldownFinished.Invoke(lastButton_);
}

}  // namespace ui_controls
