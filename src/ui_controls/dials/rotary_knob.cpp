/*
 * Turns pointer drags into a rotation about z and a running value in turns. A drag begins by
 * storing the knob's rotation and the pointer's angle; each OnDrag rebuilds the rotation from that
 * start, reads the fraction of a turn off it, and counts a full turn when the fraction jumps
 * across zero. Pointer enter, exit, press and release only switch whether a drag may turn the
 * knob.
 */
#include "ui_controls/dials/rotary_knob.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/events/pointer_event_data.h"
#include "ui_controls/sliders/half_even_rounding.h"

namespace ui_controls {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

void RotaryKnob::Describe(engine::TypeInfo<RotaryKnob>& type) {
  using K = RotaryKnob;
  type.Field("TurnDirection", &K::TurnDirection)
      .Field("TurnFraction", &K::TurnFraction)
      .Field("ValueLimit", &K::ValueLimit)
      .Field("MaxLoops", &K::MaxLoops)
      .Field("NormalizeOutput", &K::NormalizeOutput)
      .Field("SnapToSteps", &K::SnapToSteps)
      .Field("StepsPerLoop", &K::StepsPerLoop)
      .Field("ValueChanged", &K::ValueChanged);
}

// Measures from the transform's position to the event's, so both must be in the same units. The
// result runs from -180 to 180, with 0 to the right, growing counterclockwise.
float RotaryKnob::PointerAngle(const engine::ui::PointerEventData& e) {
  const engine::Vector3 at = transform().position();
  pointerOffset = e.position - engine::Vector2(at.x, at.y);
  return std::atan2(pointerOffset.y, pointerOffset.x) * kDegreesPerRadian;
}

float RotaryKnob::CapturePointerStart(const engine::ui::PointerEventData& e) {
  startRotation = transform().rotation();
  startAngle = PointerAngle(e);
  return startAngle;
}

// A quarter turn is 270 degrees clockwise and 90 counterclockwise, since z rotation grows
// counterclockwise.
float RotaryKnob::AngleFor(float fraction) const {
  return TurnDirection == Direction::Clockwise ? 360 - fraction * 360 : fraction * 360;
}

void RotaryKnob::SnapFraction(float& fraction) const {
  if (StepsPerLoop <= 0) return;  // no steps to snap to
  const float step = 1.0f / static_cast<float>(StepsPerLoop);
  // With 10 steps, 0.27 / 0.1 = 2.7 rounds to 3 and gives 0.3. With 4 steps, 0.125 lies halfway
  // between steps 0 and 1 and goes to 0. Anything close enough to a full turn becomes 1.
  fraction = RoundHalfToEven(fraction / step) * step;
}

void RotaryKnob::ReportValue(float value) {
  // With MaxLoops 3, a value of 1.5 turns is reported as 0.5. The zero test avoids a division by
  // zero.
  if (NormalizeOutput && MaxLoops != 0) value /= static_cast<float>(MaxLoops);
  ValueChanged.Invoke(value);
}

void RotaryKnob::OnDrag(engine::ui::PointerEventData& e) {
  if (!dragAllowed) {
    // Outside the knob, or not pressed: a returning pointer turns it from where it came back.
    CapturePointerStart(e);
    return;
  }
  engine::Transform& t = transform();
  pointerAngle = PointerAngle(e);
  engine::Quaternion q = engine::Quaternion::AngleAxis(pointerAngle - startAngle, t.forward());
  q = engine::Quaternion::Euler(0, 0, q.eulerAngles().z);
  // Built from the stored start and not from the last step, so small errors do not add up over a
  // drag.
  engine::Quaternion r = startRotation * q;

  const float m = r.eulerAngles().z / 360;
  TurnFraction = TurnDirection == Direction::Clockwise ? 1 - m : m;
  if (SnapToSteps) {
    SnapFraction(TurnFraction);
    r = engine::Quaternion::Euler(0, 0, AngleFor(TurnFraction));
  }

  // A move from 0.98 to 0.03 is a step of 0.95, read as a crossing forwards and not as nearly a
  // whole turn back. So one event must not turn the knob by more than half a turn.
  if (std::abs(TurnFraction - previousFraction) > 0.5f) {
    // The pointer crossed the dial's zero point.
    bool atEnd = false;
    // With MaxLoops 3 the count goes up from 0 and 1 but stays at 2, the last turn.
    if (TurnFraction < 0.5f && MaxLoops > 1 && completedLoops < static_cast<float>(MaxLoops - 1)) {
      completedLoops += 1;
    } else if (TurnFraction > 0.5f && completedLoops >= 1) {
      completedLoops -= 1;
    } else if (TurnFraction > 0.5f && completedLoops == 0) {
      TurnFraction = 0;  // turning back past the start
      atEnd = true;
    } else if (TurnFraction < 0.5f && completedLoops == static_cast<float>(MaxLoops - 1)) {
      TurnFraction = 1;  // turning on past the last turn
      atEnd = true;
    }
    if (atEnd) {
      // The rotation is set before the new start is taken, because the start copies it.
      // previousFraction keeps its old value, so pushing on past the end still reads as a crossing
      // and is held again, while turning back moves the knob at once.
      t.SetLocalEulerAngles({0, 0, 0});
      CapturePointerStart(e);
      ReportValue(TurnFraction + completedLoops);
      return;
    }
  }

  if (ValueLimit > 0 && TurnFraction + completedLoops > ValueLimit) {
    TurnFraction = ValueLimit;
    t.SetLocalEulerAngles({0, 0, AngleFor(ValueLimit)});
    CapturePointerStart(e);
    ReportValue(ValueLimit);
    return;
  }

  t.SetRotation(r);
  ReportValue(TurnFraction + completedLoops);
  previousFraction = TurnFraction;
}

}  // namespace ui_controls
