/*
 * Runs the on/off countdown shared by timed devices. Start puts the authored state aside, and Tick
 * restores it once the level accepts input, then counts down and flips the state. A device fills
 * the tables with SetDurations before LoadDurations, which picks from them and sets the timer.
 */
#include "gameplay/devices/timed_toggle_element.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

void TimedToggleElement::Describe(engine::TypeInfo<TimedToggleElement>& type) {
  type.Field("isOn", &TimedToggleElement::isOn)
      .Field("stopped", &TimedToggleElement::stopped)
      .Field("onTimeIndex", &TimedToggleElement::onTimeIndex)
      .Field("offTimeIndex", &TimedToggleElement::offTimeIndex);
}

void TimedToggleElement::Start() {
  GravityAlignedObject::Start();
  startOn = isOn;
  isOn = false;
  waitingForStart = true;
}

bool TimedToggleElement::Tick() {
  if (waitingForStart) {
    LevelManager* manager = LevelManager::Instance();
    if (!manager || manager->inputBlocked) return false;
    isOn = startOn;
    waitingForStart = false;
  }
  // Checked after the start state is restored, so a stopped device still takes its authored state.
  if (stopped) return false;
  timer -= engine::Time::deltaTime();
  if (timer > 0) return false;
  const bool wasOn = isOn;
  isOn = !isOn;
  // The new state's own duration is loaded: a device that was off gets onTime, and Tick returns
  // true.
  timer = wasOn ? offTime : onTime;
  return isOn;
}

float TimedToggleElement::Pick(const Durations& table, int index, const char* field) const {
  // The range test comes before the cast to size_t, which would turn a negative index into a huge
  // one.
  if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
  engine::Debug::LogError(fmt::format("{} {} is not a duration index (0, 1 or 2); using 0", field, index),
                          gameObject().DebugPath());
  return table[0];
}

void TimedToggleElement::LoadDurations() {
  onTime = Pick(onTimes, onTimeIndex, "onTimeIndex");
  offTime = Pick(offTimes, offTimeIndex, "offTimeIndex");
  timer = isOn ? onTime : offTime;
}

void TimedToggleElement::SetDurations(const Durations& durations) {
  onTimes = durations;
  offTimes = durations;
}

}  // namespace gameplay
