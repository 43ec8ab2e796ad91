/*
 * Plays a scale animation as a coroutine that Play starts and ResetTween stops by name, so
 * Describe registers the routine under that same kRoutineName. Awake must run first: it stores the
 * target and the scale that the other methods return to. Curve values are set as the scale itself,
 * not multiplied by the initial one.
 */
#include "ui_controls/tweens/curve_scale_tween.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace ui_controls {

void CurveScaleTween::Describe(engine::TypeInfo<CurveScaleTween>& type) {
  using C = CurveScaleTween;
  type.Field("CurveX", &C::CurveX)
      .Field("Speed", &C::Speed)
      .Field("Loop", &C::Loop)
      .Field("PlayOnAwake", &C::PlayOnAwake)
      .Field("Uniform", &C::Uniform)
      .Field("CurveY", &C::CurveY)
      .Method("Play", &C::Play)
      .Method("ResetTween", &C::ResetTween)
      .Method(kRoutineName, &C::TweenRoutine);
}

void CurveScaleTween::Awake() {
  target = &transform();
  initialScale = transform().localScale();
  if (PlayOnAwake) Play();
}

void CurveScaleTween::Play() { StartCoroutine(kRoutineName); }

void CurveScaleTween::ResetTween() {
  StopCoroutine(kRoutineName);
  target->SetLocalScale(initialScale);
}

engine::Coroutine CurveScaleTween::TweenRoutine() {
  target->SetLocalScale(initialScale);
  float elapsed = 0;
  // Read once per run and from CurveX alone, so CurveY does not lengthen the tween. Loop is read
  // on each pass, so clearing it lets a running loop end.
  const float end = CurveX.endTime();
  while (elapsed < end || Loop) {
    // Time advances before the curve is read, so the last step can lie past the end: with speed 2,
    // an end of 1 and frames of 0.3 seconds, the steps are 0.6 and 1.2.
    elapsed += Speed * engine::Time::deltaTime();
    if (Uniform) {
      target->SetLocalScale(engine::Vector3::one() * CurveX.Evaluate(elapsed));
    } else {
      workScale.x = CurveX.Evaluate(elapsed);
      workScale.y = CurveY.Evaluate(elapsed);
      target->SetLocalScale(workScale);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace ui_controls
