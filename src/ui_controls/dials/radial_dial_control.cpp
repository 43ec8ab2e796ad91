/*
 * Turns a held pointer or a set value into the fill and colour of an image. Update does the work
 * each frame: it reads the pointer while pressed, then shows the value at once or advances the
 * running tween. Events fire from Update, after a held frame without tweening or when a tween
 * ends, so a value set from code without a tween raises none. The fill amount of the image is
 * itself the stored value.
 */
#include "ui_controls/dials/radial_dial_control.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace ui_controls {

namespace ui = engine::ui;

namespace {
constexpr float kPi = 3.1415927f;
}  // namespace

void RadialDialControl::Describe(engine::TypeInfo<RadialDialControl>& type) {
  using D = RadialDialControl;
  type.Field("StartColor", &D::StartColor)
      .Field("EndColor", &D::EndColor)
      .Field("UseTween", &D::UseTween)
      .Field("TweenCurve", &D::tweenCurve_)
      .Field("AngleChanged", &D::AngleChanged)
      .Field("AngleTextChanged", &D::AngleTextChanged)
      .Method("SetValue", &D::SetValue)
      .Method("SetAngle", &D::SetAngle);
}

// Sets the image up only while the ref is empty, so even a first read through Value() resets the
// fill to 0; later calls leave the fill alone.
ui::Image& RadialDialControl::DialImage() {
  if (!dialImage) {
    dialImage = GetComponent<ui::Image>();
    ui::Image& image = *dialImage;  // throws, and is logged, when the object has no image
    image.SetType(ui::Image::Type::Filled);
    image.SetFillMethod(ui::Image::FillMethod::Radial360);
    image.SetFillOrigin(static_cast<int>(ui::Image::Origin360::Left));
    image.SetFillAmount(0);
  }
  return *dialImage;
}

float RadialDialControl::Value() { return DialImage().fillAmount(); }

void RadialDialControl::SetValue(float value) {
  if (!UseTween)
    SetValueImmediate(value);
  else if (!tweening)
    StartTween(value);
}

void RadialDialControl::SetValueImmediate(float value) {
  // NaN is dropped here and in StartTween, so it reaches neither the fill nor the tween's end
  // test, where it would equal nothing.
  if (std::isnan(value)) return;
  ui::Image& image = DialImage();
  image.SetFillAmount(value);
  image.SetColor(engine::Color::Lerp(StartColor, EndColor, value));
}

void RadialDialControl::StartTween(float value) {
  if (tweening || std::isnan(value)) return;
  tweenTarget = value;
  // Starts from the fill on show, so the dial does not jump.
  tweenStart = Value();
  tweenElapsed = 0;
  tweening = true;
}

float RadialDialControl::ValueFromPointer() {
  const engine::Vector3 mouse = engine::Input::mousePosition();
  // Cleared first, so that without a rect transform the result is a fixed 0.5 and not the last
  // angle.
  pointerLocal = engine::Vector2::zero();
  if (auto* rect = GetComponent<ui::RectTransform>())
    ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {mouse.x, mouse.y}, eventCamera.Get(),
                                                                 pointerLocal);
  // With y negated the angle grows clockwise, and adding 180 puts zero at the left: straight up is
  // (0, 1), atan2 gives -90, then 90 / 360 = 0.25; straight right gives 0.5.
  return (std::atan2(-pointerLocal.y, pointerLocal.x) * 180 / kPi + 180) / 360;
}

// Truncates and does not round: a fill of 0.999 is 359.64 degrees and is reported as 359.
void RadialDialControl::NotifyValueChanged() {
  // The value shown, so that the report and the dial agree also at the end of a tween.
  const int degrees = engine::Mathf::ToIntSafe(std::trunc(Value() * 360));
  AngleChanged.Invoke(degrees);
  AngleTextChanged.Invoke(std::to_string(degrees));
}

float RadialDialControl::DurationOf(const engine::AnimationCurve& curve) {
  return curve.length() > 0 ? curve.keys().back().time : kDefaultTweenSeconds;
}

void RadialDialControl::SetTweenCurve(engine::AnimationCurve curve) {
  tweenCurve_ = std::move(curve);
  tweenDuration = DurationOf(tweenCurve_);
}

// A curve set through the described field does not pass through SetTweenCurve, so its length is
// taken here.
void RadialDialControl::Start() { tweenDuration = DurationOf(tweenCurve_); }

void RadialDialControl::Update() {
  if (pointerDown) {
    pointerValue = ValueFromPointer();
    if (!tweening) {
      if (UseTween) {
        // One press gives one tween, towards the angle at the frame it starts; moving on while
        // held starts no other. A press during a running tween stays armed until that one ends.
        if (tweenArmed) StartTween(pointerValue);
        tweenArmed = false;
      } else {
        SetValueImmediate(pointerValue);
        NotifyValueChanged();
      }
    }
  }
  if (tweening && Value() != tweenTarget) {
    tweenElapsed += engine::Time::deltaTime();
    // A tween of no length is over at once.
    float t = tweenDuration > 0 ? tweenElapsed / tweenDuration : 1;
    if (tweenCurve_.length() > 0) t = tweenCurve_.Evaluate(t);
    // From 0.2 to 0.6 without a curve, a quarter of the way through shows 0.3.
    SetValueImmediate(engine::Mathf::Lerp(tweenStart, tweenTarget, t));
  }
  if (tweening && (tweenElapsed >= tweenDuration || Value() == tweenTarget)) {
    // Cleared before the event, so a listener may start the next tween. The exact target is then
    // set, wherever the last step or the curve left the value.
    tweening = false;
    SetValueImmediate(tweenTarget);
    NotifyValueChanged();
  }
}

void RadialDialControl::OnPointerEnter(ui::PointerEventData& e) {
  eventCamera = const_cast<engine::Camera*>(e.enterEventCamera());
}

void RadialDialControl::OnPointerDown(ui::PointerEventData& e) {
  eventCamera = const_cast<engine::Camera*>(e.enterEventCamera());
  pointerDown = true;
  // Each press may start one tween, the first press too.
  tweenArmed = true;
}

void RadialDialControl::OnPointerUp(ui::PointerEventData&) {
  pointerDown = false;
  tweenArmed = true;
}

}  // namespace ui_controls
