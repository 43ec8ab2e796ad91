/*
 * Two entry points drive a pair of animators and then swap what is visible. SignalReady triggers
 * an animator on showTriggerObject, which SwitchObjects deactivates, so the signal belongs before
 * the swap. Describe registers both by name.
 */
#include "screens/title/animated_panel.h"

#include "engine/animation/animator.h"
#include "screens/title/title_names.h"

namespace screens {

void AnimatedPanel::Describe(engine::TypeInfo<AnimatedPanel>& type) {
  type.Field("showTriggerObject", &AnimatedPanel::showTriggerObject)
      .Field("hideObjectA", &AnimatedPanel::hideObjectA)
      .Field("readyAnimatorObject", &AnimatedPanel::readyAnimatorObject)
      .Field("hideObjectB", &AnimatedPanel::hideObjectB)
      .Field("showObjectA", &AnimatedPanel::showObjectA)
      .Field("showObjectB", &AnimatedPanel::showObjectB)
      .Method("SignalReady", &AnimatedPanel::SignalReady)
      .Method("SwitchObjects", &AnimatedPanel::SwitchObjects);
}

void AnimatedPanel::SignalReady() {
  engine::Ref<engine::Animator> show = showTriggerObject->GetComponent<engine::Animator>();
  engine::Ref<engine::Animator> ready = readyAnimatorObject->GetComponent<engine::Animator>();
  show->SetTrigger(title_names::kShowTrigger);
  ready->SetTrigger(title_names::kPanelTrigger);
  ready->SetBool(title_names::kReadyBool, true);
}

// Leaves readyAnimatorObject alone, so the object that received the ready bool keeps its active
// state through the swap.
void AnimatedPanel::SwitchObjects() {
  showTriggerObject->SetActive(false);
  hideObjectA->SetActive(false);
  hideObjectB->SetActive(false);
  showObjectA->SetActive(true);
  showObjectB->SetActive(true);
}

}  // namespace screens
