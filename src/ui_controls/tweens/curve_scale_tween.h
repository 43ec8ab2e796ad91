#pragma once
// Scales its object along animation curves, once or in a loop.
#include "engine/animation/animation_curve.h"
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

namespace ui_controls {

class CurveScaleTween final : public engine::Behaviour {
 public:
  /// The name by which the routine is started and stopped.
  static constexpr const char* kRoutineName = "TweenRoutine";

  static void Describe(engine::TypeInfo<CurveScaleTween>& type);

  void Awake() override;
  /// Starts the routine (a second one when one already runs).
  void Play();
  /// Stops the routine and puts the scale back to what it was at Awake.
  void ResetTween();
  engine::Coroutine TweenRoutine();

  engine::AnimationCurve CurveX;  ///< The scale over time; in uniform mode, for all three axes.
  float Speed = 1;                ///< Time factor.
  bool Loop = false;              ///< Keep running past the last key; the curves' wrap modes say what follows.
  bool PlayOnAwake = false;
  bool Uniform = true;            ///< One curve for all axes.
  engine::AnimationCurve CurveY;  ///< The y scale in non-uniform mode.
  engine::Vector3 initialScale;
  engine::Ref<engine::Transform> target;
  engine::Vector3 workScale = engine::Vector3::one();  ///< The scale put together in non-uniform mode.
};

}  // namespace ui_controls
