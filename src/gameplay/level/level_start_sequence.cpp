/*
 * Prepares the entrance in Awake and Start and plays it when IntroSequenceStart arrives. Awake
 * works out the speed and length, Start sets the camera and finds or creates the player, and
 * IntroRoutine waits out that length before it shows the player at the spawn pose saved by Start.
 * The introZoomSeen flag in GameManager decides both the speed and whether the camera is moved.
 */
#include "gameplay/level/level_start_sequence.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/content_names.h"
#include "gameplay/level/camera_points.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
// Used both to register the routine and to start it by name, so the two cannot drift apart.
constexpr const char* kIntroRoutine = "IntroRoutine";
}

void LevelStartSequence::Describe(engine::TypeInfo<LevelStartSequence>& type) {
  type.Field("playerPrefab", &LevelStartSequence::playerPrefab)
      .Field("introAudio", &LevelStartSequence::introAudio)
      .Field("introClip", &LevelStartSequence::introClip)
      .Field("introAnimator", &LevelStartSequence::introAnimator)
      .Method(kIntroRoutine, &LevelStartSequence::IntroRoutine);
}

void LevelStartSequence::Awake() {
  // Needs the Awake of LevelManager to have set the instance already. IntroRoutine lowers the flag
  // again.
  LevelManager::Instance()->introRunning = true;
  const float speed = foundation::GameManager::Instance()->introZoomSeen ? kReplayIntroSpeed : 1;
  introAnimator->speed = speed;
  // Dividing by the speed keeps the wait in step with the animation: a 1.5 second clip takes 0.5
  // seconds at replay speed 3.
  introDuration = introClip->length() / speed;
}

void LevelStartSequence::Start() {
  spawnPoint = transform().Find(names::kSpawnPointPath);
  if (!foundation::GameManager::Instance()->introZoomSeen) {
    const engine::Vector3 spawn = spawnPoint->position();
    CameraPoints::introStartPosition = {spawn.x, spawn.y, CameraPoints::kCameraDepth};
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    camera->transform().SetPosition(CameraPoints::introStartPosition);
    camera->orthographicSize = kIntroZoomSize;
  }
  if (!playerPrefab) return;
  spawnPosition = spawnPoint->position();
  // Each gravity code is a quarter turn about z, so code 2 gives 180 degrees.
  spawnEuler = {0, 0, static_cast<float>(LevelManager::Instance()->gravity) * 90.0f};
  spawnRotation = engine::Quaternion::Euler(spawnEuler);
  playerObject = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag);
  // A player already in the scene is reused and not moved here; PlaceAt in IntroRoutine brings it
  // to the spawn pose.
  if (!playerObject) playerObject = &engine::Instantiate(*playerPrefab, spawnPosition, spawnRotation);
  player = playerObject->GetComponent<PlayerController>();
  player->Init();
  playerObject->SetActive(false);
}

void LevelStartSequence::OnEnable() {
  GameEventBus::StartListening(GameEvent::IntroSequenceStart, {this, &LevelStartSequence::OnIntroSequenceStart});
}

void LevelStartSequence::OnDisable() {
  GameEventBus::StopListening(GameEvent::IntroSequenceStart, {this, &LevelStartSequence::OnIntroSequenceStart});
}

void LevelStartSequence::OnIntroSequenceStart() {
  StartCoroutine(kIntroRoutine);
  GameEventBus::StopListening(GameEvent::IntroSequenceStart, {this, &LevelStartSequence::OnIntroSequenceStart});
}

engine::Coroutine LevelStartSequence::IntroRoutine() {
  introAudio->Play();
  co_await engine::WaitForSeconds(introDuration);
  playerObject->SetActive(true);
  player->PlaceAt(spawnPosition, spawnEuler);
  // The flag drops before the event, so listeners find the intro over and the player active and in
  // place. LandingHintMarkers looks the player up by tag at that moment.
  LevelManager::Instance()->introRunning = false;
  GameEventBus::TriggerEvent(GameEvent::GameplayStarted);
}

}  // namespace gameplay
