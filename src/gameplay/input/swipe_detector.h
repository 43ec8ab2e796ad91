#pragma once
// A second way to ask for a gravity turn: a small indicator rides on the player; a finger held down
// draws it away after a short hold, and lifting the finger far enough from it asks for gravity towards
// the finger. The indicator fades out while the player walks or turns and fades back in when it stops
// or lands. The finger comes from a TouchTracker on the same object.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/input/touch_tracker.h"

namespace gameplay {

class SwipeDetector final : public engine::Behaviour {
 public:
  /// Resource path of the indicator prefab.
  static constexpr std::string_view kIndicatorPrefab = "gameplay/swipe_indicator";
  static constexpr std::string_view kFadeInRoutine = "FadeInRoutine";
  static constexpr std::string_view kFadeOutRoutine = "FadeOutRoutine";
  static constexpr std::string_view kPressRoutine = "PressRoutine";
  static constexpr float kAnimationTime = 0.2f;  ///< Seconds of game time for each look to settle.
  static constexpr float kRoutineTime = 5;       ///< Seconds each look's routine stays alive.

  static void Describe(engine::TypeInfo<SwipeDetector>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Show();
  void Hide();
  /// A walk raises its request every frame: only the first hides the indicator.
  void HideForWalk();
  void ShowAfterWalk();
  void PressIfIdle();
  /// Asks for gravity towards the finger, by the longer side of its offset from the indicator.
  void ClassifySwipe();

  engine::GameObject* Indicator() const { return indicator.Get(); }
  bool Pressed() const { return pressed; }

  engine::Vector3 restScale{0.5f, 0.5f, 1};
  engine::Vector3 hiddenScale{0.75f, 0.75f, 1};
  engine::Vector3 pressedScale{0.35f, 0.35f, 1};
  engine::Color shownColour{1, 1, 1, 0.25f};
  float holdFrames = 10;       ///< Frames a finger is held before the indicator follows it.
  float swipeDistance = 1;     ///< World units between indicator and finger that make a swipe.
  float followFactor = 0.25f;  ///< Share of the remaining way the indicator moves each frame.
  engine::Color hiddenColour{1, 1, 1, 0};
  engine::Ref<engine::Transform> playerTransform;
  engine::Ref<engine::GameObject> indicator;
  bool hiddenByWalk = false;
  engine::Ref<TouchTracker> touchSource;
  engine::Vector3 fingerTarget;  ///< The finger in world space (z 0) in the latest frame.
  engine::Ref<engine::Camera> mainCamera;
  float lastDistance = 0;  ///< World units from the indicator to the finger after the latest follow step.
  float heldFrames = 0;
  bool pressed = false;  ///< The press look is on: the indicator follows a finger.

 private:
  engine::Coroutine FadeInRoutine();
  engine::Coroutine FadeOutRoutine();
  engine::Coroutine PressRoutine();
  /// Stops the two looks other than `keep`.
  void StopOtherLooks(std::string_view keep);
  void SetRendererEnabled(bool enabled);
  engine::Vector3 FingerInWorld();
};

}  // namespace gameplay
