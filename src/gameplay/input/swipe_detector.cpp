/*
 * Lets an indicator object chase a held finger and turns the gap left at release into a gravity
 * request. Bus events and Update choose between three looks, run as named coroutines that stop one
 * another. Update counts held frames, moves the indicator and judges the release. `pressed` links
 * the two sides: PressRoutine sets it and Update clears it. Start must find both the player and
 * the prefab, or Update does nothing.
 */
#include "gameplay/input/swipe_detector.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"

namespace gameplay {

using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
// One table serves both OnEnable and OnDisable, so each binding that is added is also removed.
const foundation::BusBinding<SwipeDetector> kHandlers[] = {
    {GameEvent::GameplayStarted, &SwipeDetector::PressIfIdle},
    {GameEvent::WalkNegativeRequested, &SwipeDetector::HideForWalk},
    {GameEvent::WalkPositiveRequested, &SwipeDetector::HideForWalk},
    {GameEvent::WalkStopRequested, &SwipeDetector::ShowAfterWalk},
    {GameEvent::GravityTurnFinished, &SwipeDetector::Hide},
    {GameEvent::PlayerLanded, &SwipeDetector::Show},
};
}  // namespace

void SwipeDetector::Describe(engine::TypeInfo<SwipeDetector>& type) {
  type.Field("restScale", &SwipeDetector::restScale)
      .Field("hiddenScale", &SwipeDetector::hiddenScale)
      .Field("pressedScale", &SwipeDetector::pressedScale)
      .Field("shownColour", &SwipeDetector::shownColour)
      .Field("holdFrames", &SwipeDetector::holdFrames)
      .Field("swipeDistance", &SwipeDetector::swipeDistance)
      .Field("followFactor", &SwipeDetector::followFactor)
      .Field("hiddenColour", &SwipeDetector::hiddenColour)
      .Method(std::string(kFadeInRoutine), &SwipeDetector::FadeInRoutine)
      .Method(std::string(kFadeOutRoutine), &SwipeDetector::FadeOutRoutine)
      .Method(std::string(kPressRoutine), &SwipeDetector::PressRoutine)
      .Method("Show", &SwipeDetector::Show)
      .Method("Hide", &SwipeDetector::Hide);
}

void SwipeDetector::Start() {
  mainCamera = engine::Camera::main();
  touchSource = GetComponent<TouchTracker>();
  if (engine::GameObject* player = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag))
    playerTransform = &player->transform();
  engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>(kIndicatorPrefab);
  if (!prefab) {
    engine::Debug::LogError("SwipeDetector: the indicator prefab is missing", kIndicatorPrefab);
    return;
  }
  indicator = &engine::Instantiate(*prefab, Vector3::zero(), engine::Quaternion::identity());
  if (playerTransform) indicator->transform().SetPosition(playerTransform->position());
  Show();
}

void SwipeDetector::OnEnable() { GameEventBus::StartListening(this, kHandlers); }

void SwipeDetector::OnDisable() { GameEventBus::StopListening(this, kHandlers); }

void SwipeDetector::SetRendererEnabled(bool enabled) {
  if (!indicator) return;
  if (auto* renderer = indicator->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(enabled);
}

void SwipeDetector::Show() {
  StartCoroutine(kFadeInRoutine);
  SetRendererEnabled(true);
}

void SwipeDetector::Hide() {
  StartCoroutine(kFadeOutRoutine);
  SetRendererEnabled(false);
}

void SwipeDetector::HideForWalk() {
  if (hiddenByWalk) return;
  hiddenByWalk = true;
  Hide();
}

// SwipeInput raises the stop request after plain swipes and taps too. The flag keeps those from
// restarting the fade when no walk hid the indicator.
void SwipeDetector::ShowAfterWalk() {
  if (!hiddenByWalk) return;
  hiddenByWalk = false;
  Show();
}

void SwipeDetector::PressIfIdle() {
  if (!pressed) StartCoroutine(kPressRoutine);
}

// The three looks all write the indicator's scale, so two running together would fight over it. A
// routine passes its own name so that it does not stop itself.
void SwipeDetector::StopOtherLooks(std::string_view keep) {
  for (std::string_view name : {kFadeInRoutine, kFadeOutRoutine, kPressRoutine})
    if (name != keep) StopCoroutine(name);
}

engine::Coroutine SwipeDetector::FadeInRoutine() {
  StopOtherLooks(kFadeInRoutine);
  if (!indicator) co_return;
  engine::Transform& look = indicator->transform();
  engine::Ref<engine::SpriteRenderer> renderer = indicator->GetComponent<engine::SpriteRenderer>();
  look.SetLocalScale(hiddenScale);
  renderer->color = hiddenColour;
  for (float t = 0; t < kRoutineTime; t += engine::Time::deltaTime()) {
    // k reaches 1 after 0.2 s and stays there until the routine ends at 5 s. The scale moves on
    // from its current value and so closes in faster than linearly, while the colour runs between
    // fixed ends: at t 0.1, k is 0.5 and the default alpha is 0.125.
    const float k = engine::Mathf::Clamp01(t / kAnimationTime);
    look.SetLocalScale(Vector3::Lerp(look.localScale(), restScale, k));
    renderer->color = engine::Color::Lerp(hiddenColour, shownColour, k);
    co_await engine::NextFrame();
  }
}

engine::Coroutine SwipeDetector::FadeOutRoutine() {
  StopOtherLooks(kFadeOutRoutine);
  if (!indicator) co_return;
  engine::Transform& look = indicator->transform();
  engine::Ref<engine::SpriteRenderer> renderer = indicator->GetComponent<engine::SpriteRenderer>();
  look.SetLocalScale(restScale);
  renderer->color = shownColour;
  for (float t = 0; t < kRoutineTime; t += engine::Time::deltaTime()) {
    const float k = engine::Mathf::Clamp01(t / kAnimationTime);
    look.SetLocalScale(Vector3::Lerp(look.localScale(), hiddenScale, k));
    renderer->color = engine::Color::Lerp(shownColour, hiddenColour, k);
    co_await engine::NextFrame();
  }
}

engine::Coroutine SwipeDetector::PressRoutine() {
  StopOtherLooks(kPressRoutine);
  if (!indicator) co_return;
  engine::Transform& look = indicator->transform();
  look.SetLocalScale(restScale);
  // Set only once an indicator is known to exist. It outlives the loop, so a press held longer
  // than the routine does not start again; Update clears it when no finger is down.
  pressed = true;
  for (float t = 0; t < kRoutineTime; t += engine::Time::deltaTime()) {
    const float k = engine::Mathf::Clamp01(t / kAnimationTime);
    look.SetLocalScale(Vector3::Lerp(look.localScale(), pressedScale, k));
    co_await engine::NextFrame();
  }
}

Vector3 SwipeDetector::FingerInWorld() {
  const engine::Vector2 screen = touchSource->CurrentTouch().position;
  Vector3 world = mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Drops the depth that comes from the camera, so that it does not count in the distance and the
  // lerp in Update.
  world.z = 0;
  return world;
}

void SwipeDetector::Update() {
  if (!playerTransform || !indicator) return;
  engine::Transform& look = indicator->transform();
  if (touchSource->FingerDown()) {
    // With holdFrames at 10 the count reaches 11 before this test fails: eleven frames only wait
    // and the twelfth starts to follow.
    if (heldFrames <= holdFrames) {
      heldFrames += 1;
      return;
    }
    PressIfIdle();
    fingerTarget = FingerInWorld();
    look.SetPosition(Vector3::Lerp(look.position(), fingerTarget, followFactor));
    // Measured after the step: at the default factor 0.25 a finger 4 units away leaves 3. If it
    // rests there the gap shrinks to 2.25, 1.69, 1.27 and 0.95, so after five steps lifting it is
    // no longer a swipe.
    lastDistance = Vector3::Distance(look.position(), fingerTarget);
    return;
  }
  if (pressed) {
    Show();
    pressed = false;
    // Must run before the indicator jumps back to the player below, because ClassifySwipe measures
    // from where it stands.
    if (lastDistance > swipeDistance) ClassifySwipe();
  }
  heldFrames = 0;
  look.SetPosition(playerTransform->position());
}

void SwipeDetector::ClassifySwipe() {
  const Vector3 finger = FingerInWorld();
  const Vector3 at = indicator->transform().localPosition();
  const float dx = finger.x - at.x, dy = finger.y - at.y;
  // An offset of 2 by -1.5 asks for gravity right, as the sideways part is longer. An exact
  // diagonal or a zero offset raises nothing.
  if (std::abs(dx) > std::abs(dy)) {
    if (dx > 0) GameEventBus::TriggerEvent(GameEvent::GravityRightRequested);
    if (dx < 0) GameEventBus::TriggerEvent(GameEvent::GravityLeftRequested);
  } else if (std::abs(dx) < std::abs(dy)) {
    if (dy > 0) GameEventBus::TriggerEvent(GameEvent::GravityUpRequested);
    if (dy < 0) GameEventBus::TriggerEvent(GameEvent::GravityDownRequested);
  }
}

}  // namespace gameplay
