#pragma once
// Turns the player's one finger into game events: a quick swipe asks for a gravity direction, a
// slow drag or a tap beside the player walks the character, and touch notices feed the screens'
// touch feedback. In the first tutorial levels a gesture filter lets through only the gesture the
// current tutorial step teaches. Thresholds come from the screen size and the remote tuning.
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/input/touch.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

class SwipeInput final : public engine::Behaviour {
 public:
  /// Seconds: a drag acts only after this long; a tap walks this long.
  static constexpr float kDragDelay = 0.1f;
  /// Seconds: a touch held this long or longer is neither a swipe nor a tap.
  static constexpr float kSwipeTimeLimit = 0.3f;
  /// The play field in world units: touches that begin outside it drive nothing.
  static constexpr float kFieldTop = 11;
  static constexpr float kFieldBottom = -6.5f;
  static constexpr float kFieldHalfWidth = 5.5f;

  static void Describe(engine::TypeInfo<SwipeInput>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnGameplayStarted();
  void ResetTutorialStep() { tutorialStep = 0; }
  void AdvanceTutorialStep() { tutorialStep += 1; }
  /// Lets through only the gesture of the current tutorial step; `kind` is the level's tutorial kind.
  void TutorialGestureFilter(int kind, const engine::Touch& touch);
  void StartTapRoutine();

  engine::Vector3 touchStart;  ///< Screen pixels, where the touch began.
  engine::Vector3 touchEnd;    ///< Its latest position.
  float swipeHeightThreshold = 0;
  float dragHeightThreshold = 0;
  float swipeWidthThreshold = 0;
  float dragWidthThreshold = 0;
  float touchStartTime = 0;  ///< Seconds of game time.
  float touchLastTime = 0;
  float widthPercent = 0;
  float heightPercent = 0;
  engine::Ref<engine::GameObject> playerObject;
  engine::Ref<PlayerController> playerComponent;
  int tutorialStep = -1;  ///< -1: the filter is finished or has not started.

 private:
  struct Axis {
    bool alongY;      ///< The floor runs vertically (gravity right or left).
    float threshold;  ///< The swipe threshold along it.
  };
  /// The floor axis of the player's effective gravity.
  Axis FloorAxis() const;
  float Duration() const { return touchLastTime - touchStartTime; }
  bool PassesSwipeThreshold(float dx, float dy) const;
  /// The touch is younger than the swipe time limit and, at its pace so far, passes a swipe
  /// threshold within it.
  bool MayEndAsSwipe(float dx, float dy) const;
  /// Walking during a drag: towards the side the finger moved to, while it moves slowly along the floor.
  void WalkAlong(Axis axis, const engine::Touch& touch);
  void StopListeningToTutorial();
  engine::Coroutine TapRoutine();
};

}  // namespace gameplay
