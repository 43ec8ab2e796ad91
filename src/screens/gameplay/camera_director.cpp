/*
 * Moves and resizes the gameplay camera in answer to four game events, through coroutines that
 * advance once a frame. Start fixes the normal size and subscribes; OnDisable unsubscribes. Shake
 * and flash each pass a gate first, a timer and a flag, while the goal zoom starts on every goal.
 * All movement is computed from the shared CameraPoints positions, not from where the camera
 * happens to be.
 */
#include "screens/gameplay/camera_director.h"

#include "engine/assets/resources.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/level/camera_points.h"

namespace screens {

using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;
using gameplay::CameraPoints;

void CameraDirector::Describe(engine::TypeInfo<CameraDirector>& type) {
  type.Field("shakeCooldown", &CameraDirector::shakeCooldown).Field("flashEnabled", &CameraDirector::flashEnabled);
}

void CameraDirector::Start() {
  cameraComponent = GetComponent<engine::Camera>();
  // Must be set before the listeners are added, because both zooms interpolate to or from
  // normalSize.
  normalSize = foundation::GameFlowUtil::IsScreenAspectBelow(kTallAspect) ? kTallSize : kWideSize;
  cameraComponent->orthographicSize = normalSize;
  if (flashEnabled) flashSprite_ = engine::Resources::Load<engine::Sprite>(kFlashSprite);
  AddListeners();
}

void CameraDirector::OnDisable() { RemoveListeners(); }

void CameraDirector::AddListeners() {
  GameEventBus::StartListening(GameEvent::GravityTurnFinished, {this, &CameraDirector::AdvanceShakeTimer});
  GameEventBus::StartListening(GameEvent::PlayerLanded, {this, &CameraDirector::Shake});
  GameEventBus::StartListening(GameEvent::GoalReached, {this, &CameraDirector::Flash});
  GameEventBus::StartListening(GameEvent::GameplayStarted, {this, &CameraDirector::IntroZoom});
}

void CameraDirector::RemoveListeners() {
  GameEventBus::StopListening(GameEvent::GravityTurnFinished, {this, &CameraDirector::AdvanceShakeTimer});
  GameEventBus::StopListening(GameEvent::PlayerLanded, {this, &CameraDirector::Shake});
  GameEventBus::StopListening(GameEvent::GoalReached, {this, &CameraDirector::Flash});
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &CameraDirector::IntroZoom});
}

// Adds one frame's delta per event received, not per frame, so the timer stands still between
// events.
void CameraDirector::AdvanceShakeTimer() { shakeTimer += engine::Time::deltaTime(); }

void CameraDirector::Shake() {
  if (shakeTimer > shakeCooldown)
    StartCoroutine(ShakeRoutine());
  else
    shakeTimer = 0;
}

void CameraDirector::Flash() {
  StartCoroutine(GoalZoomRoutine());
  // The zoom above has already started, so a disabled or still fading flash holds back only the
  // flash.
  if (!flashEnabled || flashActive) return;
  flashActive = true;
  engine::GameObject& flash = engine::GameObject::Create(std::string(kFlashName));
  flash.transform().SetPosition(
      {CameraPoints::defaultCameraPosition.x, CameraPoints::defaultCameraPosition.y, kFlashDepth});
  engine::SpriteRenderer& renderer = flash.AddComponent<engine::SpriteRenderer>();
  // Covers a flash that was enabled after Start, when no picture had been loaded.
  if (!flashSprite_) flashSprite_ = engine::Resources::Load<engine::Sprite>(kFlashSprite);
  renderer.sprite = &*flashSprite_;
  renderer.SetSortingLayerName(std::string(kFlashSortingLayer));
  flash.transform().SetLocalScale({kFlashScale, kFlashScale, 1});
  StartCoroutine(FlashFadeRoutine(&renderer, {1, 1, 1, 1}, {1, 1, 1, 0}));
}

void CameraDirector::IntroZoom() {
  if (!foundation::GameManager::Instance()->introZoomSeen) StartCoroutine(IntroZoomRoutine());
}

engine::Coroutine CameraDirector::ShakeRoutine() {
  float remaining = kShakeTime;
  while (remaining > 0) {
    // Each offset is taken from the default position, so the jitter cannot add up and stays within
    // kShakeRadius.
    transform().SetPosition(CameraPoints::defaultCameraPosition + engine::Random::insideUnitSphere() * kShakeRadius);
    remaining -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Cleared at the end, so time counted during the shake does not go towards the next one.
  shakeTimer = 0;
  // Removes the last random offset, which would otherwise stay.
  transform().SetPosition(CameraPoints::defaultCameraPosition);
}

engine::Coroutine CameraDirector::GoalZoomRoutine() {
  float t = 0;
  while (t <= kRoutineTime) {
    t += engine::Time::deltaTime();
    // The clamp makes the zoom finish at 0.5 s and hold until the loop ends. At t = 0.25, u is 0.5
    // and a normal size of 13 has come down to 8.
    const float u = engine::Mathf::Clamp01(t / kGoalZoomTime);
    cameraComponent->orthographicSize = engine::Mathf::Lerp(normalSize, kZoomedSize, u);
    transform().SetPosition(Vector3::Lerp(CameraPoints::defaultCameraPosition, CameraPoints::goalCameraTarget, u));
    co_await engine::NextFrame();
  }
}

engine::Coroutine CameraDirector::FlashFadeRoutine(engine::Ref<engine::SpriteRenderer> flash, engine::Color from,
                                                   engine::Color to) {
  float t = 0;
  while (t <= kRoutineTime) {
    t += engine::Time::deltaTime();
    flash->color = engine::Color::Lerp(from, to, engine::Mathf::Clamp01(t / kFlashFadeTime));
    co_await engine::NextFrame();
  }
  // Lowered only after the full routine time, although the alpha reaches 0 at 0.75 s; until then
  // another goal adds no second flash.
  flashActive = false;
}

engine::Coroutine CameraDirector::IntroZoomRoutine() {
  float t = 0;
  while (t <= kRoutineTime) {
    t += engine::Time::deltaTime();
    const float u = engine::Mathf::Clamp01(t / kIntroZoomTime);
    cameraComponent->orthographicSize = engine::Mathf::Lerp(kZoomedSize, normalSize, u);
    transform().SetPosition(Vector3::Lerp(CameraPoints::introStartPosition, CameraPoints::defaultCameraPosition, u));
    co_await engine::NextFrame();
  }
  cameraComponent->orthographicSize = normalSize;
  // Set only once the zoom has run through, so one that is cut short plays again. It is set before
  // the event, so listeners already see it as true.
  foundation::GameManager::Instance()->introZoomSeen = true;
  GameEventBus::TriggerEvent(GameEvent::IntroZoomFinished);
}

}  // namespace screens
