/*
 * Fills a label with the level's intro text, fades it in, and lets the close button work once the
 * fade is over. The canClose flag links the two halves: FadeRoutine raises it at its end and
 * OnCloseButton takes it down.
 */
#include "screens/gameplay/intro_overlay_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

void IntroOverlayPanel::Describe(engine::TypeInfo<IntroOverlayPanel>& type) {
  type.Method("Show", &IntroOverlayPanel::Show).Method("OnCloseButton", &IntroOverlayPanel::OnCloseButton);
}

void IntroOverlayPanel::OnEnable() {
  GameEventBus::StartListening(GameEvent::IntroOverlayOpen, {this, &IntroOverlayPanel::Show});
}

void IntroOverlayPanel::OnDisable() {
  GameEventBus::StopListening(GameEvent::IntroOverlayOpen, {this, &IntroOverlayPanel::Show});
}

void IntroOverlayPanel::Show() {
  engine::Ref<engine::Transform> label = transform().Find(kLabelChild);
  textLabel = label->GetComponent<engine::ui::Text>();
  introText = foundation::GameManager::Instance()->GetCurrentLevelAsset();
  textLabel->SetText(introText);
  StartCoroutine(FadeRoutine(1, kFadeTime));
}

void IntroOverlayPanel::OnCloseButton() {
  if (!canClose) return;
  // Cleared before the event goes out, so a second press raises nothing.
  canClose = false;
  GameEventBus::TriggerEvent(GameEvent::IntroOverlayClosed);
}

// Unscaled time: the first-visit intro runs with time stopped.
engine::Coroutine IntroOverlayPanel::FadeRoutine(float target, float duration) {
  const float start = textLabel->color().a;
  float t = 0;
  while (t < 1) {
    engine::Color c = textLabel->color();
    c.a = engine::Mathf::Lerp(start, target, t);
    textLabel->SetColor(c);
    co_await engine::NextFrame();
    // Adds a fraction of the duration: with 2 seconds, a frame of 0.1 s moves t by 0.05.
    t += engine::Time::unscaledDeltaTime() / duration;
  }
  // The loop ends without drawing t = 1, so the last step to full opacity is made here.
  textLabel->SetColor(engine::Color::white());
  canClose = true;
}

}  // namespace screens
