#pragma once
// Components that move, turn or scale their transform to a target through a ValueTween of their
// own, and remove themselves (and their driver) when it completes. TweenExtensions adds and
// starts them in one call:
//   TweenExtensions::MoveTo(transform(), &Easing::EaseOutQuad, 1, 2, 0, 0.5f);
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "foundation/tweens/value_tween.h"

namespace foundation {

class TweenBase : public engine::Behaviour {
 public:
  static inline float defaultDuration = 1.0f;  ///< Seconds, for the helper forms without one.
  static inline EaseFunction defaultEase = &Easing::EaseInOutQuad;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Handler of the driver's Updated: evaluate and write the property.
  virtual void ApplyValue(ValueTween& sender) = 0;
  /// Handler of the driver's Completed: removes this component when `destroyWhenDone`.
  virtual void OnTweenCompleted(ValueTween& sender);

  engine::Ref<ValueTween> valueTween;  ///< Its value runs from 0 to 1 along its ease.
  bool destroyWhenDone = true;
};

class Vector3Tween : public TweenBase {
 public:
  /// current = fromValue + (toValue - fromValue) * the driver's value, unclamped.
  engine::Vector3 Evaluate();
  engine::Vector3 Current() const { return current; }
  void SetCurrent(engine::Vector3 v) { current = v; }

  engine::Vector3 fromValue;
  engine::Vector3 toValue;

 protected:
  engine::Vector3 current;
};

/// Writes the world position.
class TweenPosition final : public Vector3Tween {
 public:
  void ApplyValue(ValueTween& sender) override;
};
class TweenLocalPosition final : public Vector3Tween {
 public:
  void ApplyValue(ValueTween& sender) override;
};
/// Writes the local Euler angles in degrees, component by component without wrapping.
class TweenRotation final : public Vector3Tween {
 public:
  void ApplyValue(ValueTween& sender) override;
};
class TweenLocalScale final : public Vector3Tween {
 public:
  void ApplyValue(ValueTween& sender) override;
};

/// Adds a tween to the transform's object, from the property's current value to (x, y, z), and
/// plays it forwards on scaled time.
class TweenExtensions {
 public:
  static TweenPosition& MoveTo(engine::Transform& t, EaseFunction ease, float x, float y, float z, float duration);
  static TweenPosition& MoveTo(engine::Transform& t, float x, float y, float z, float duration);
  static TweenPosition& MoveTo(engine::Transform& t, float x, float y, float z);
  static TweenLocalPosition& LocalMoveTo(engine::Transform& t, EaseFunction ease, float x, float y, float z,
                                         float duration);
  static TweenLocalPosition& LocalMoveTo(engine::Transform& t, float x, float y, float z, float duration);
  static TweenLocalPosition& LocalMoveTo(engine::Transform& t, float x, float y, float z);
  static TweenRotation& RotateTo(engine::Transform& t, EaseFunction ease, float x, float y, float z, float duration);
  static TweenLocalScale& ScaleTo(engine::Transform& t, EaseFunction ease, float x, float y, float z, float duration);
};

}  // namespace foundation
