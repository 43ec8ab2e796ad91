/*
 * Captures the player on contact: it marks the goal as reached, puts the player in its goal state
 * and tweens it onto the target, then announces GoalReached. Enter and stay contacts share
 * Capture, and the level manager's `goalReached` flag ends the retries.
 */
#include "gameplay/level/goal_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/tweens/transform_tweens.h"
#include "gameplay/content_names.h"
#include "gameplay/level/camera_points.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

using foundation::TweenBase;
using foundation::TweenExtensions;

void GoalTrigger::Describe(engine::TypeInfo<GoalTrigger>& type) { type.Field("target", &GoalTrigger::target); }

void GoalTrigger::Start() { captureSound = GetComponent<engine::AudioSource>(); }

void GoalTrigger::OnTriggerEnter2D(engine::Collider2D& other) { Capture(other); }

// Repeats the attempt while contact lasts, because Capture turns away a player that is still
// turning when it enters.
void GoalTrigger::OnTriggerStay2D(engine::Collider2D& other) {
  // Only the first contact captures: once the goal is reached the stay messages change nothing.
  if (LevelManager::Instance()->goalReached) return;
  Capture(other);
}

void GoalTrigger::Capture(engine::Collider2D& other) {
  const engine::Vector3 focus = target->position();
  // Written before the tag test, so contact by other objects sets it too.
  CameraPoints::goalCameraTarget = {focus.x, focus.y, CameraPoints::kCameraDepth};
  if (!other.CompareTag(names::kPlayerTag)) return;
  engine::Ref<PlayerController> player = other.transform().root().GetComponent<PlayerController>();
  if (player->deathMarked || player->isTurning) return;
  LevelManager* manager = LevelManager::Instance();
  // Must precede setting the flag, which would otherwise silence the sound.
  if (!manager->goalReached && captureSound) captureSound->Play();
  manager->goalReached = true;
  engine::Ref<engine::Transform> body = other.transform().parent();
  engine::Ref<PlayerController>(body->GetComponent<PlayerController>())->EnterGoal();
  StartCoroutine(RotateRoutine(body));
  StartCoroutine(MoveRoutine(body));
}

engine::Coroutine GoalTrigger::RotateRoutine(engine::Ref<engine::Transform> player) {
  const engine::Vector3 angles = transform().eulerAngles();
  engine::Ref<foundation::TweenRotation> tween =
      &TweenExtensions::RotateTo(*player, TweenBase::defaultEase, angles.x, angles.y, angles.z, kCaptureTime);
  while (tween) co_await engine::NextFrame();
}

engine::Coroutine GoalTrigger::MoveRoutine(engine::Ref<engine::Transform> player) {
  const engine::Vector3 point = target->position();
  engine::Ref<foundation::TweenPosition> tween =
      &TweenExtensions::MoveTo(*player, TweenBase::defaultEase, point.x, point.y, point.z, kCaptureTime);
  while (tween) co_await engine::NextFrame();
  // Raised only when the move has ended, so listeners find the player at the target; the rotation
  // is not waited for.
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::GoalReached);
}

}  // namespace gameplay
