#pragma once
// The level's backdrop: three large layers in the world's palette that slide away from a base
// point, against the new gravity, whenever a turn is asked for during play. At scene start it loads
// the level's art into the theme catalogue, dresses the layers with it and then gives the level
// manager the ready flag that the level start waits for. The level starts even when the art fails.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace screens {

class GravityHintArrows final : public engine::Behaviour {
 public:
  static constexpr std::string_view kLoadFailed = "GravityHintArrows: the level's backdrop art did not load: ";
  static constexpr float kSlideTime = 0.5f;  ///< Seconds of game time.
  static constexpr int kArrowCount = 3;

  static void Describe(engine::TypeInfo<GravityHintArrows>& type);

  /// Binds and scales the arrows, listens, and starts the art's load without waiting for it.
  void Start() override;
  void OnDisable() override;

  void SlidePositiveX();
  void SlideNegativeX();
  void SlideNegativeY();
  void SlidePositiveY();
  /// The slide of the current gravity, as if it had just been asked for.
  void SlideForCurrentGravity();
  engine::Coroutine SlideTo(engine::Vector3 target1, engine::Vector3 target2, engine::Vector3 target3);

  /// The arrows' local scale for a screen: taller ones (height at least twice the width) get a narrower one.
  static engine::Vector3 ScaleFor(int screenWidth, int screenHeight);

  engine::Ref<engine::Transform> arrow1;
  engine::Ref<engine::Transform> arrow2;
  engine::Ref<engine::Transform> arrow3;
  engine::Vector3 basePosition{0, 3, 0};  ///< World position the arrows start from and slide relative to.
  engine::Vector3 slideStart1{0, 3, 0};
  engine::Vector3 slideStart2{0, 3, 0};
  engine::Vector3 slideStart3{0, 3, 0};
  engine::Vector3 slideTarget1;
  engine::Vector3 slideTarget2;
  engine::Vector3 slideTarget3;

 private:
  void AddListeners();
  void RemoveListeners();
  /// Whether a gravity request moves the arrows now: the option is on and the level is being played.
  static bool SlidesNow();
  void Slide(engine::Vector3 offset1, engine::Vector3 offset2, engine::Vector3 offset3);
  engine::Task<> StartAsync();
  void DressArrows();

  bool listening = false;
};

}  // namespace screens
