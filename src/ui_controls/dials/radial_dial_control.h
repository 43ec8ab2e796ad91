#pragma once
// Shows a value from 0 to 1 as a radially filled image whose colour blends from a start to an end colour. Held
// down, it takes the value from the pointer's angle (0 to the left of the centre, growing clockwise), at once or
// through a short tween, and reports it in whole degrees, as a number and as text.
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/graphics/camera.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/image.h"

namespace ui_controls {

class RadialDialControl : public engine::Behaviour,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
 public:
  using IntEvent = engine::Event<int>;
  using TextEvent = engine::Event<std::string>;

  /// Seconds a tween takes when there is no curve.
  static constexpr float kDefaultTweenSeconds = 1;

  static void Describe(engine::TypeInfo<RadialDialControl>& type);

  /// The image of this object, made a radial fill from the left on first use.
  engine::ui::Image& DialImage();
  /// The fill shown, 0..1.
  float Value();
  /// At once, or without a running tween through one; ignored while a tween runs.
  void SetValue(float value);
  float Angle() { return Value() * 360; }
  void SetAngle(float degrees) { SetValue(degrees / 360); }
  /// Shows `value` and its colour at once, with no event.
  void SetValueImmediate(float value);
  void StartTween(float value);
  /// The value the pointer points at, from the input's pointer position.
  float ValueFromPointer();
  /// Reports the value shown, in whole degrees.
  void NotifyValueChanged();
  const engine::AnimationCurve& TweenCurve() const { return tweenCurve_; }
  /// Stores the curve; its last key's time becomes the tween's length.
  void SetTweenCurve(engine::AnimationCurve curve);
  bool IsTweening() const { return tweening; }

  void Start() override;
  void Update() override;
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

  engine::Color StartColor = engine::Color::green();
  engine::Color EndColor = engine::Color::red();
  bool UseTween = false;
  IntEvent AngleChanged;
  TextEvent AngleTextChanged;

 private:
  static float DurationOf(const engine::AnimationCurve& curve);

  bool pointerDown = false;
  bool tweenArmed = false;  ///< The next held frame may start a tween.
  bool tweening = false;
  engine::Vector2 pointerLocal;
  float pointerValue = 0;
  float tweenTarget = 0;
  float tweenStart = 0;
  float tweenElapsed = 0;                   ///< Seconds.
  float tweenDuration = 0;                  ///< Seconds.
  engine::Ref<engine::Camera> eventCamera;  ///< Of the last enter or press; none for an overlay.
  engine::Ref<engine::ui::Image> dialImage;
  /// Maps tween progress to the blend; none (no keys) is a straight line.
  engine::AnimationCurve tweenCurve_;
};

}  // namespace ui_controls
