/*
 * Runs a per-frame state machine over a single touch. Began records the start point and time,
 * Moved and Stationary may raise walk requests, and Ended decides between a swipe, a tap and
 * nothing. The decisions compare the offset and the duration since Began with thresholds that
 * Awake derives from the screen size. Update stays idle until GameplayStarted has supplied the
 * player. Tutorial events move `tutorialStep`, which TutorialGestureFilter uses to choose the
 * accepted gesture.
 */
#include "gameplay/input/swipe_input.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/tuning/remote_tuning.h"
#include "gameplay/content_names.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

using engine::TouchPhase;
using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {

// The tutorial kinds whose gesture filter this component applies.
constexpr int kSwipeLesson = 1;   ///< World 0, level 0: the four swipes in turn.
// The filter has no branch for this kind, so a drag ends there without a walk. A release skips the
// filter and is judged as an ordinary swipe.
constexpr int kMarkerLesson = 2;  ///< World 0, level 1: no walking by drag.
constexpr int kWalkLesson = 3;    ///< World 0, level 2: walk, swipe right, walk along the wall.

/// World 0, level 3 takes no swipes.
bool NoSwipesIn(int world, int level) { return world == 0 && level == 3; }

void Raise(GameEvent id) { GameEventBus::TriggerEvent(id); }

/// Right or left by dx, for a swipe that is wider than tall.
void RaiseHorizontal(float dx) { Raise(dx > 0 ? GameEvent::GravityRightRequested : GameEvent::GravityLeftRequested); }

}  // namespace

void SwipeInput::Describe(engine::TypeInfo<SwipeInput>& type) {
  type.Method("ResetTutorialStep", &SwipeInput::ResetTutorialStep)
      .Method("AdvanceTutorialStep", &SwipeInput::AdvanceTutorialStep);
}

// Screen size and tuning are read only here, so later changes to either do not move the
// thresholds. Integer division rounds the drag bounds down: a height of 1334 gives 66, not 66.7.
void SwipeInput::Awake() {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  const foundation::RemoteTuning::Values& tuning = foundation::RemoteTuning::Current();
  widthPercent = tuning.swipeWidthPercent;
  heightPercent = tuning.swipeHeightPercent;
  // The drag thresholds are whole pixels.
  const int dragHeight = height * 5 / 100, dragWidth = width * 10 / 100;
  swipeHeightThreshold = heightPercent * static_cast<float>(height) / 100;
  dragHeightThreshold = static_cast<float>(dragHeight);
  swipeWidthThreshold = widthPercent * static_cast<float>(width) / 100;
  dragWidthThreshold = static_cast<float>(dragWidth);
}

void SwipeInput::OnEnable() {
  GameEventBus::StartListening(GameEvent::GameplayStarted, {this, &SwipeInput::OnGameplayStarted});
  GameEventBus::StartListening(GameEvent::TutorialStarted, {this, &SwipeInput::ResetTutorialStep});
  GameEventBus::StartListening(GameEvent::TutorialAdvance, {this, &SwipeInput::AdvanceTutorialStep});
}

void SwipeInput::OnDisable() {
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &SwipeInput::OnGameplayStarted});
  StopListeningToTutorial();
}

void SwipeInput::StopListeningToTutorial() {
  GameEventBus::StopListening(GameEvent::TutorialStarted, {this, &SwipeInput::ResetTutorialStep});
  GameEventBus::StopListening(GameEvent::TutorialAdvance, {this, &SwipeInput::AdvanceTutorialStep});
}

// Works once per enabling: it drops its own subscription after looking up the player, and OnEnable
// adds it again.
void SwipeInput::OnGameplayStarted() {
  playerObject = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag);
  playerComponent = playerObject ? playerObject->GetComponent<PlayerController>() : nullptr;
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &SwipeInput::OnGameplayStarted});
}

// Surface mode replaces the level's gravity with the player's own surface direction. Values 1 and
// 3 mean a vertical floor, so movement is then read along y and paired with the height threshold.
SwipeInput::Axis SwipeInput::FloorAxis() const {
  const LevelManager* manager = LevelManager::Instance();
  int gravity = manager->gravity;
  if (playerComponent && playerComponent->SurfaceMode()) gravity = playerComponent->SurfaceDirection();
  const bool alongY = gravity == 1 || gravity == 3;
  return {alongY, alongY ? swipeHeightThreshold : swipeWidthThreshold};
}

bool SwipeInput::PassesSwipeThreshold(float dx, float dy) const {
  return std::abs(dx) > swipeWidthThreshold || std::abs(dy) > swipeHeightThreshold;
}

// Projects the pace so far to the time limit, multiplied out to avoid dividing by the duration. A
// stroke of 40 pixels after 0.15 s would reach 80 at 0.3 s, so it passes a threshold of 75.
bool SwipeInput::MayEndAsSwipe(float dx, float dy) const {
  const float duration = Duration();
  return duration < kSwipeTimeLimit && (std::abs(dx) * kSwipeTimeLimit > swipeWidthThreshold * duration ||
                                        std::abs(dy) * kSwipeTimeLimit > swipeHeightThreshold * duration);
}

// The side comes from the whole offset since the touch began, not from the latest movement, so a
// finger sliding back keeps the first side until it crosses its start. With a threshold of 100, a
// step of 12 pixels towards plus is too fast and raises nothing in that frame.
void SwipeInput::WalkAlong(Axis axis, const engine::Touch& touch) {
  const float moved = axis.alongY ? touchEnd.y - touchStart.y : touchEnd.x - touchStart.x;
  // Signed on purpose: a movement towards minus is always below the bound.
  const bool slow = (axis.alongY ? touch.deltaPosition.y : touch.deltaPosition.x) < axis.threshold / 10;
  if (moved > 0 && slow)
    Raise(GameEvent::WalkPositiveRequested);
  else if (moved < 0 && slow)
    Raise(GameEvent::WalkNegativeRequested);
}

void SwipeInput::Update() {
  LevelManager* manager = LevelManager::Instance();
  if (manager->inputBlocked || manager->introRunning || !playerObject || manager->resumingFromPause) return;
  if (engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  const Vector3 position{touch.position.x, touch.position.y, 0};
  if (touch.phase == TouchPhase::Began) {
    Raise(GameEvent::TouchBegan);
    // Stored before the field test because that test uses the start point. Later phases test the
    // same point, so a touch that began outside stays ignored even after it slides in.
    touchStart = position;
  }

  const Vector3 start = engine::Ref<engine::Camera>(engine::Camera::main())->ScreenToWorldPoint(touchStart);
  if (start.y > kFieldTop || start.y < kFieldBottom || start.x > kFieldHalfWidth || start.x < -kFieldHalfWidth) {
    Raise(GameEvent::TouchOutsideField);
    Raise(GameEvent::WalkStopRequested);
    return;
  }

  const int kind = manager->tutorialIndex;
  const int world = manager->world, level = manager->level;
  if (touch.phase == TouchPhase::Began) {
    touchEnd = position;
    // touchLastTime still belongs to the previous touch here. The later phases write it before
    // they call Duration.
    touchStartTime = engine::Time::time();
    return;
  }
  if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
    touchEnd = position;
    touchLastTime = engine::Time::time();
    if (Duration() <= kDragDelay) return;
    // Raised on each frame past the delay, even for a finger that has not moved, because the
    // distance test comes after it. Levels 0 and 1 of world 0 and step 1 of the walk lesson leave
    // it out.
    if (!(kind == kWalkLesson && tutorialStep == 1) && (world != 0 || level >= 2)) Raise(GameEvent::FirstDrag);
    const float dx = touchEnd.x - touchStart.x, dy = touchEnd.y - touchStart.y;
    if (!(std::abs(dx) > dragWidthThreshold || std::abs(dy) > dragHeightThreshold)) return;
    if (kind == kSwipeLesson || kind == kMarkerLesson || kind == kWalkLesson) {
      TutorialGestureFilter(kind, touch);
      return;
    }
    if (world == 0 && level == 1) return;
    // A stroke that may still end as a swipe does not walk: at a ledge the walk would step off
    // before the release, and the fall would drop the turn. Where swipes are off, it walks.
    if (!NoSwipesIn(world, level) && MayEndAsSwipe(dx, dy)) return;
    WalkAlong(FloorAxis(), touch);
    return;
  }

  // Only Ended and Canceled get this far, as the other phases have returned above.
  Raise(GameEvent::TouchOutsideField);
  if (touch.phase == TouchPhase::Canceled) return;
  // The stop has to come before the gesture is judged: raised after a tap's walk request, it would
  // end that walk at once.
  Raise(GameEvent::WalkStopRequested);
  touchEnd = position;
  touchLastTime = engine::Time::time();
  if (kind == kSwipeLesson || kind == kWalkLesson) {
    TutorialGestureFilter(kind, touch);
    return;
  }
  if (NoSwipesIn(world, level)) return;
  if (Duration() >= kSwipeTimeLimit) return;
  const float dx = touchEnd.x - touchStart.x, dy = touchEnd.y - touchStart.y;
  if (PassesSwipeThreshold(dx, dy)) {
    // An exact diagonal counts as vertical here, whereas the swipe lesson accepts neither
    // direction for it.
    if (std::abs(dx) > std::abs(dy))
      RaiseHorizontal(dx);
    else
      Raise(dy > 0 ? GameEvent::GravityUpRequested : GameEvent::GravityDownRequested);
    return;
  }

  // A tap beside the player walks it a moment that way.
  if (std::abs(dx) >= dragWidthThreshold && std::abs(dy) >= dragHeightThreshold) return;
  // Taps walk the player from level 5 of world 0 onwards and in the later worlds.
  if (world == 0 && level < 5) return;
  const Axis axis = FloorAxis();
  const Vector3 tapped = engine::Ref<engine::Camera>(engine::Camera::main())->ScreenToWorldPoint(position);
  const Vector3 player = playerObject->transform().position();
  // Only the floor axis counts: on a level floor a tap at x 2 with the player at x 0.5 gives 1.5
  // and walks towards plus, whatever its height.
  const float beyond = axis.alongY ? tapped.y - player.y : tapped.x - player.x;
  const bool slow = (axis.alongY ? touch.deltaPosition.y : touch.deltaPosition.x) < axis.threshold / 10;
  if (beyond > 0 && slow)
    Raise(GameEvent::WalkPositiveRequested);
  else if (beyond < 0 && slow)
    Raise(GameEvent::WalkNegativeRequested);
  StartTapRoutine();
}

// Reads the offset and duration that Update has just stored, so it must be called after them. The
// swipe branches do not wait for the release: a fitting stroke counts as soon as it passes the
// threshold. Steps move on through TutorialAdvance, not here, except after the last swipe.
void SwipeInput::TutorialGestureFilter(int kind, const engine::Touch& touch) {
  const float dx = touchEnd.x - touchStart.x, dy = touchEnd.y - touchStart.y;
  const bool ended = touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Stationary;
  if (kind == kSwipeLesson) {
    if (Duration() >= kSwipeTimeLimit || !PassesSwipeThreshold(dx, dy)) return;
    const bool wide = std::abs(dx) > std::abs(dy), tall = std::abs(dx) < std::abs(dy);
    switch (tutorialStep) {
      case 0:
        if (wide && dx > 0) Raise(GameEvent::GravityRightRequested);
        break;
      case 1:
        if (tall && dy > 0) Raise(GameEvent::GravityUpRequested);
        break;
      case 2:
        if (wide && dx < 0) Raise(GameEvent::GravityLeftRequested);
        break;
      case 3:
        if (tall && dy < 0) {
          Raise(GameEvent::GravityDownRequested);
          // No case matches -1, so the lesson is over. The subscriptions go as well, since one
          // more TutorialAdvance would turn -1 into 0 and begin it again.
          tutorialStep = -1;
          StopListeningToTutorial();
        }
        break;
      default:
        break;
    }
    return;
  }
  if (kind != kWalkLesson) return;
  switch (tutorialStep) {
    case 0:
    case 1:
    case 3:
    case 4:
      if (!ended) {
        // Steps 0 and 1 walk along x; steps 3 and 4 follow the swipe to the right, when the floor
        // is a wall, and so walk along y.
        WalkAlong({tutorialStep >= 3, tutorialStep >= 3 ? swipeHeightThreshold : swipeWidthThreshold}, touch);
      } else {
        Raise(GameEvent::TouchOutsideField);
        Raise(GameEvent::WalkStopRequested);
      }
      break;
    case 2:
      if (Duration() < kSwipeTimeLimit && PassesSwipeThreshold(dx, dy) && std::abs(dx) > std::abs(dy) && dx > 0)
        Raise(GameEvent::GravityRightRequested);
      break;
    default:
      break;
  }
}

void SwipeInput::StartTapRoutine() { StartCoroutine(TapRoutine()); }

// Supplies the stop for a tap's walk, as the finger is already up and no release will follow.
engine::Coroutine SwipeInput::TapRoutine() {
  co_await engine::WaitForSeconds(kDragDelay);
  Raise(GameEvent::WalkStopRequested);
}

}  // namespace gameplay
