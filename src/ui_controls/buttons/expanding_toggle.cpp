/*
 * Animates a toggle's height by writing the preferred height of its LayoutElement. Awake gathers
 * the components and subscribes OnToggled, which either sets the height at once or measures a
 * target and hands a tween to the runner. The tween reports back through SetPreferredHeight, so
 * both ways end in the same setter.
 */
#include "ui_controls/buttons/expanding_toggle.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout/layout_utility.h"

namespace ui_controls {

namespace ui = engine::ui;

void ExpandingToggle::Describe(engine::TypeInfo<ExpandingToggle>& type) {
  type.Base<ui::Toggle>()
      .Field("CollapsedHeight", &ExpandingToggle::CollapsedHeight)
      .Method("SetPreferredHeight", &ExpandingToggle::SetPreferredHeight);
}

ExpandingToggle::ExpandingToggle() { tweenRunner.Init(this); }

void ExpandingToggle::Awake() {
  Toggle::Awake();
  // The height shows the state; the toggle's own looks stay still.
  SetTransition(Transition::None);
  toggleTransition = ToggleTransition::None;
  // Looked up once; settings added to a parent later are not noticed. Without any, OnToggled
  // changes the height instantly.
  settings = GetComponentInParent<ExpandingToggleSettings>();
  rectTransform = GetComponent<ui::RectTransform>();
  layoutElement = GetComponent<ui::LayoutElement>();
  onValueChanged.AddListener({this, &ExpandingToggle::OnToggled});
}

void ExpandingToggle::OnToggled(bool on) {
  if (!layoutElement) return;
  const ExpandingToggleSettings* s = settings.Get();
  const auto mode = s ? s->Mode : ExpandingToggleSettings::ExpandMode::Instant;
  if (mode == ExpandingToggleSettings::ExpandMode::Tween) {
    // Opening starts from the collapsed height. Closing starts from the height shown now, so a
    // toggle closed at 60 on its way to 100 shrinks from 60 without a jump.
    if (on)
      StartHeightTween(CollapsedHeight, MeasureExpandedHeight());
    else
      StartHeightTween(rectTransform ? rectTransform->rect().height : CollapsedHeight, CollapsedHeight);
  } else if (mode == ExpandingToggleSettings::ExpandMode::Instant) {
    // -1 removes the toggle's own preferred height, so the layout falls back to the natural one.
    SetPreferredHeight(on ? -1 : CollapsedHeight);
  }
}

float ExpandingToggle::MeasureExpandedHeight() {
  ui::LayoutElement* element = layoutElement.Get();
  if (!element || !rectTransform) return CollapsedHeight;
  // The natural height can only be read with the override off, so it is lifted for the query and
  // put back before returning.
  const float saved = element->preferredHeight();
  element->SetPreferredHeight(-1);
  const float natural = ui::LayoutUtility::GetPreferredHeight(*rectTransform);
  element->SetPreferredHeight(saved);
  return natural;
}

void ExpandingToggle::StartHeightTween(float from, float to) {
  FloatTweenValue tween;
  tween.StartValue = from;
  tween.TargetValue = to;
  tween.Duration = settings ? settings->Duration : kDefaultDuration;
  // Unscaled time keeps the tween moving while the game's time scale is zero.
  tween.IgnoreTimeScale = true;
  tween.AddOnChangedCallback({this, &ExpandingToggle::SetPreferredHeight});
  tweenRunner.StartTween(tween);
}

void ExpandingToggle::SetPreferredHeight(float height) {
  if (ui::LayoutElement* element = layoutElement.Get()) element->SetPreferredHeight(height);
}

}  // namespace ui_controls
