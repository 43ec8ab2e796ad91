#pragma once
// Directs the gameplay camera: its normal size from the screen's shape, the intro zoom from the
// spawn point on a visit whose zoom has not played, a shake on landings when the cooldown allows,
// and on the goal a zoom toward it with a white flash. The three shared positions are the
// gameplay's CameraPoints.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"

namespace screens {

class CameraDirector final : public engine::Behaviour {
 public:
  static constexpr float kTallSize = 13;  ///< Orthographic size on screens narrower than half their height.
  static constexpr float kWideSize = 11;  ///< On every other screen.
  static constexpr float kTallAspect = 0.5f;
  static constexpr float kZoomedSize = 3;  ///< Where the intro zoom starts and the goal zoom ends.
  static constexpr float kShakeTime = 0.1f;
  static constexpr float kShakeRadius = 0.1f;
  static constexpr float kGoalZoomTime = 0.5f;
  static constexpr float kFlashFadeTime = 0.75f;
  static constexpr float kIntroZoomTime = 0.7f;
  static constexpr float kRoutineTime = 1;  ///< Every routine runs this long, holding its end after it completes.
  static constexpr float kFlashDepth = -9;
  static constexpr float kFlashScale = 5000;  ///< Covers the view at any camera size.
  static constexpr std::string_view kFlashName = "GoalFlash";
  static constexpr std::string_view kFlashSprite = "screens/flash";
  static constexpr std::string_view kFlashSortingLayer = "Front";

  static void Describe(engine::TypeInfo<CameraDirector>& type);

  /// Normal size from the aspect and the flash's picture, then listens (here, not in OnEnable: re-enabling does not
  /// listen again). The picture is loaded now so that the goal loads nothing in the middle of play.
  void Start() override;
  void OnDisable() override;

  void AddListeners();
  void RemoveListeners();
  void AdvanceShakeTimer();
  void Shake();
  void Flash();
  void IntroZoom();

  float NormalSize() const { return normalSize; }
  bool FlashActive() const { return flashActive; }

  float shakeCooldown = 0.8f;  ///< Seconds the shake timer must pass before a landing shakes.
  float shakeTimer = 0;
  bool flashEnabled = true;
  bool flashActive = false;
  engine::Ref<engine::Camera> cameraComponent;
  float normalSize = 0;

 private:
  engine::Coroutine ShakeRoutine();
  engine::Coroutine GoalZoomRoutine();
  engine::Coroutine FlashFadeRoutine(engine::Ref<engine::SpriteRenderer> flash, engine::Color from, engine::Color to);
  engine::Coroutine IntroZoomRoutine();

  engine::Ref<engine::Sprite> flashSprite_;
};

}  // namespace screens
