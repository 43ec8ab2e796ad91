/*
 * Turns the changing number of a ValueTween into movement of a transform. Each component adds a
 * driver of its own, listens to it while enabled, and on every Updated interpolates a vector and
 * writes it to one property. When the driver raises Completed the component destroys itself, and
 * its OnDestroy takes the driver along. The static helpers read the property's present value as
 * the start, fill in component and driver, and only then start playing.
 */
#include "foundation/tweens/transform_tweens.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace foundation {

void TweenBase::Awake() { valueTween = &gameObject().AddComponent<ValueTween>(); }

void TweenBase::OnEnable() {
  valueTween->Updated.AddListener({this, &TweenBase::ApplyValue});
  valueTween->Completed.AddListener({this, &TweenBase::OnTweenCompleted});
}

void TweenBase::OnDisable() {
  // The driver can be gone before this component, so the reference is tested before the listeners
  // are removed.
  if (ValueTween* driver = valueTween.Get()) {
    driver->Updated.RemoveListener({this, &TweenBase::ApplyValue});
    driver->Completed.RemoveListener({this, &TweenBase::OnTweenCompleted});
  }
}

void TweenBase::OnDestroy() {
  if (ValueTween* driver = valueTween.Get()) engine::Destroy(driver);
}

void TweenBase::OnTweenCompleted(ValueTween&) {
  // ValueTween::Step still calls Stop on the driver after this handler returns, so the driver has
  // to outlive the Completed event.
  if (destroyWhenDone) engine::Destroy(this);
}

engine::Vector3 Vector3Tween::Evaluate() {
  float v = valueTween->value();
  // From x = 2 to x = 6, a value of 0.25 gives 3; an ease that overshoots to 1.1 gives 6.4.
  current = engine::Vector3(fromValue.x + (toValue.x - fromValue.x) * v, fromValue.y + (toValue.y - fromValue.y) * v,
                            fromValue.z + (toValue.z - fromValue.z) * v);
  return current;
}

void TweenPosition::ApplyValue(ValueTween&) { transform().SetPosition(Evaluate()); }
void TweenLocalPosition::ApplyValue(ValueTween&) { transform().SetLocalPosition(Evaluate()); }
// Going from 350 to 10 degrees passes through 180 at the halfway value instead of taking the short
// way of 20 degrees.
void TweenRotation::ApplyValue(ValueTween&) { transform().SetLocalEulerAngles(Evaluate()); }
void TweenLocalScale::ApplyValue(ValueTween&) { transform().SetLocalScale(Evaluate()); }

namespace {
template <class T>
T& Start(engine::Transform& t, engine::Vector3 from, EaseFunction ease, float x, float y, float z, float duration) {
  // Awake must have run by the time AddComponent returns, because valueTween is dereferenced
  // below.
  T& tween = t.gameObject().AddComponent<T>();
  tween.fromValue = from;
  tween.toValue = engine::Vector3(x, y, z);
  tween.valueTween->duration = duration;
  tween.valueTween->ease = ease;
  tween.valueTween->PlayForward();
  return tween;
}
}  // namespace

TweenPosition& TweenExtensions::MoveTo(engine::Transform& t, EaseFunction ease, float x, float y, float z,
                                       float duration) {
  return Start<TweenPosition>(t, t.position(), ease, x, y, z, duration);
}
TweenPosition& TweenExtensions::MoveTo(engine::Transform& t, float x, float y, float z, float duration) {
  return MoveTo(t, TweenBase::defaultEase, x, y, z, duration);
}
TweenPosition& TweenExtensions::MoveTo(engine::Transform& t, float x, float y, float z) {
  // The defaults are mutable statics read at the call, so changing them affects only tweens
  // started later.
  return MoveTo(t, TweenBase::defaultEase, x, y, z, TweenBase::defaultDuration);
}
TweenLocalPosition& TweenExtensions::LocalMoveTo(engine::Transform& t, EaseFunction ease, float x, float y, float z,
                                                 float duration) {
  return Start<TweenLocalPosition>(t, t.localPosition(), ease, x, y, z, duration);
}
TweenLocalPosition& TweenExtensions::LocalMoveTo(engine::Transform& t, float x, float y, float z, float duration) {
  return LocalMoveTo(t, TweenBase::defaultEase, x, y, z, duration);
}
TweenLocalPosition& TweenExtensions::LocalMoveTo(engine::Transform& t, float x, float y, float z) {
  return LocalMoveTo(t, TweenBase::defaultEase, x, y, z, TweenBase::defaultDuration);
}
TweenRotation& TweenExtensions::RotateTo(engine::Transform& t, EaseFunction ease, float x, float y, float z,
                                         float duration) {
  return Start<TweenRotation>(t, t.localEulerAngles(), ease, x, y, z, duration);
}
TweenLocalScale& TweenExtensions::ScaleTo(engine::Transform& t, EaseFunction ease, float x, float y, float z,
                                          float duration) {
  return Start<TweenLocalScale>(t, t.localScale(), ease, x, y, z, duration);
}

}  // namespace foundation
