/*
 * Plays the scale curve forwards on a press and backwards on a release, in two coroutines started
 * and stopped by name. Each handler stops the opposite routine before it starts its own, so that
 * the two do not fight over the scale. Curve values are set as absolute uniform scales, while
 * restScale, taken in Awake, is what the object goes back to.
 */
#include "ui_graphics/motion/press_scale_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/controls/selectable.h"

namespace ui_graphics {

using engine::Vector3;

void PressScaleEffect::Describe(engine::TypeInfo<PressScaleEffect>& type) {
  type.Field("scaleCurve", &PressScaleEffect::scaleCurve)
      .Field("playbackSpeed", &PressScaleEffect::playbackSpeed)
      .Method(kScaleUpName, &PressScaleEffect::ScaleUp)
      .Method(kScaleDownName, &PressScaleEffect::ScaleDown);
}

engine::ui::Selectable* PressScaleEffect::OwnSelectable() {
  if (!cachedSelectable_) cachedSelectable_ = gameObject().GetComponent<engine::ui::Selectable>();
  return cachedSelectable_.Get();
}

void PressScaleEffect::Awake() {
  if (!cachedTransform_) cachedTransform_ = &transform();
  restScale = cachedTransform_->localScale();
}

// An object disabled in mid-press would otherwise keep its enlarged scale.
void PressScaleEffect::OnDisable() { cachedTransform_->SetLocalScale(restScale); }

bool PressScaleEffect::Blocked() {
  engine::ui::Selectable* selectable = OwnSelectable();
  return selectable != nullptr && !selectable->interactable();
}

void PressScaleEffect::PressStarted(engine::ui::PointerEventData&) {
  if (Blocked()) return;
  StopCoroutine(kScaleDownName);
  StartCoroutine(kScaleUpName);
}

void PressScaleEffect::PressEnded(engine::ui::PointerEventData&) {
  if (Blocked()) return;
  StopCoroutine(kScaleUpName);
  StartCoroutine(kScaleDownName);
}

engine::Coroutine PressScaleEffect::ScaleUp() {
  if (scaleCurve.length() == 0) co_return;
  cachedTransform_->SetLocalScale(restScale);
  float elapsed = 0;
  // The length check above makes back() valid, as a curve without keys has no last one.
  const float end = scaleCurve.keys().back().time;
  while (elapsed < end) {
    elapsed += playbackSpeed * engine::Time::unscaledDeltaTime();
    cachedTransform_->SetLocalScale(Vector3::one() * scaleCurve.Evaluate(elapsed));
    co_await engine::NextFrame();
  }
}

engine::Coroutine PressScaleEffect::ScaleDown() {
  if (scaleCurve.length() == 0) co_return;
  float elapsed = 0;
  const float end = scaleCurve.keys().back().time;
  while (elapsed < end) {
    elapsed += playbackSpeed * engine::Time::unscaledDeltaTime();
    // Walks the same curve from its end: with a length of 0.2, an elapsed time of 0.05 reads the
    // curve at 0.15.
    cachedTransform_->SetLocalScale(Vector3::one() * scaleCurve.Evaluate(end - elapsed));
    co_await engine::NextFrame();
  }
  // The last step reads the curve at or before time 0, whose value need not equal the rest scale,
  // so that scale is set exactly here.
  cachedTransform_->SetLocalScale(restScale);
}

}  // namespace ui_graphics
