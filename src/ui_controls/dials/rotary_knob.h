#pragma once
// Turns its own transform with the pointer's angle around it and reports a value that can run over several full
// turns, optionally snapped to steps and held below a limit.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/quaternion.h"
#include "engine/ui/events/event_handlers.h"

namespace ui_controls {

class RotaryKnob : public engine::Behaviour,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler,
                   public engine::ui::IPointerEnterHandler,
                   public engine::ui::IPointerExitHandler,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler {
 public:
  enum class Direction { Clockwise, CounterClockwise };
  using KnobValueEvent = engine::Event<float>;

  static void Describe(engine::TypeInfo<RotaryKnob>& type);

  void OnPointerDown(engine::ui::PointerEventData&) override { dragAllowed = true; }
  void OnPointerEnter(engine::ui::PointerEventData&) override { dragAllowed = true; }
  void OnPointerUp(engine::ui::PointerEventData&) override { dragAllowed = false; }
  void OnPointerExit(engine::ui::PointerEventData&) override { dragAllowed = false; }
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override { CapturePointerStart(eventData); }
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  /// Takes the knob's rotation and the pointer's angle (degrees) as the start of a turn; returns the angle.
  float CapturePointerStart(const engine::ui::PointerEventData& eventData);
  /// Brings a fraction of a turn onto the nearest of StepsPerLoop steps, halves to the even step.
  void SnapFraction(float& fraction) const;
  /// Raises ValueChanged with the value, divided by MaxLoops when the output is normalised.
  void ReportValue(float value);
  /// Turns completed so far.
  float CompletedLoops() const { return completedLoops; }

  /// The way in which the value grows.
  Direction TurnDirection = Direction::Clockwise;
  /// Where in the current turn the knob stands, 0..1.
  float TurnFraction = 0;
  /// The highest total value in turns; 0 or less is no limit.
  float ValueLimit = 0;
  /// Full turns the value can cover.
  int32_t MaxLoops = 1;
  /// Report the value over MaxLoops, so that it runs 0..1.
  bool NormalizeOutput = false;
  bool SnapToSteps = false;
  int32_t StepsPerLoop = 10;
  KnobValueEvent ValueChanged;

 private:
  float PointerAngle(const engine::ui::PointerEventData& eventData);
  /// Degrees of z rotation that show `fraction` of a turn in the knob's direction.
  float AngleFor(float fraction) const;

  float completedLoops = 0;  ///< Whole numbers.
  float previousFraction = 0;
  float startAngle = 0;    ///< Degrees.
  float pointerAngle = 0;  ///< Degrees.
  engine::Vector2 pointerOffset;
  engine::Quaternion startRotation = engine::Quaternion::identity();
  bool dragAllowed = false;
};

}  // namespace ui_controls
