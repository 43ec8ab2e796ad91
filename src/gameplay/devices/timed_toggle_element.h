#pragma once
// The common base of devices that switch on and off on a fixed rhythm: an on/off state with a
// countdown whose on and off durations come from three-entry tables by index. A device stays off
// until play begins (input unblocked at the end of the intro), then takes its authored state; a
// stopped device keeps that state for the whole level.
#include <array>

#include "engine/core/type_info.h"
#include "gameplay/gravity/gravity_aligned_object.h"

namespace gameplay {

class TimedToggleElement : public GravityAlignedObject {
 public:
  using Durations = std::array<float, 3>;
  /// The shortest box a device's bar or beam is given: the physics merges corners closer than a quarter of it,
  /// and a box that loses its corners so has no shape.
  static constexpr float kShortestBox = 0.01f;

  static void Describe(engine::TypeInfo<TimedToggleElement>& type);

  /// Reads the orientation and holds the authored state until play begins.
  void Start() override;
  /// One frame of the rhythm; each device calls it first in its Update. True when the rhythm switched the device on
  /// this frame; the authored state taking effect as play begins does not count, since every device of the level
  /// takes it at once.
  bool Tick();
  /// Picks the durations by index; the timer starts on the off duration while the device is off.
  void LoadDurations();
  /// Fills both tables (each device has one table for on and off).
  void SetDurations(const Durations& durations);

  bool IsOn() const { return isOn; }
  float Timer() const { return timer; }

  bool isOn = false;     ///< Current state; the level data writes the authored start state here.
  bool stopped = false;  ///< The rhythm never runs: the device keeps its state.
  int onTimeIndex = 0;   ///< Into onTimes, 0..2.
  int offTimeIndex = 0;  ///< Into offTimes, 0..2.
  float timer = 0;       ///< Seconds left in the current state.
  Durations onTimes{};   ///< Seconds.
  Durations offTimes{};  ///< Seconds.
  float onTime = 0;
  float offTime = 0;
  bool startOn = false;  ///< The authored start state, kept while waiting for play.
  bool waitingForStart = false;

 private:
  /// An index outside the table is bad level data: it is reported once and read as 0.
  float Pick(const Durations& table, int index, const char* field) const;
};

}  // namespace gameplay
