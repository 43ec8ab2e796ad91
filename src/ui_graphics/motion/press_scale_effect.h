#pragma once
// Grows a pressable UI element along a scale curve while it is pressed and shrinks it back along the same curve
// when it is let go, on real time, so that it works while the game is paused. A selectable on the object that is
// not interactable turns it off.
#include "engine/animation/animation_curve.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/ui/events/event_handlers.h"

namespace engine::ui {
class Selectable;
}  // namespace engine::ui

namespace ui_graphics {

class PressScaleEffect final : public engine::Behaviour,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler {
 public:
  static void Describe(engine::TypeInfo<PressScaleEffect>& type);
  /// The names the two routines are started and stopped by.
  static constexpr const char* kScaleUpName = "ScaleUp";
  static constexpr const char* kScaleDownName = "ScaleDown";

  /// The selectable on this object, if any, looked up once.
  engine::ui::Selectable* OwnSelectable();
  void PressStarted(engine::ui::PointerEventData& eventData);
  void PressEnded(engine::ui::PointerEventData& eventData);
  void OnPointerDown(engine::ui::PointerEventData& eventData) override { PressStarted(eventData); }
  void OnPointerUp(engine::ui::PointerEventData& eventData) override { PressEnded(eventData); }

  /// Uniform scale over time; its last key's time is the effect's length.
  engine::AnimationCurve scaleCurve;
  /// Curve time walked a real second.
  float playbackSpeed = 1;
  /// The scale the object had before any press.
  engine::Vector3 restScale{1, 1, 1};

 public:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Coroutine ScaleUp();
  engine::Coroutine ScaleDown();
  /// Whether a selectable on the object is switched off.
  bool Blocked();

  engine::Ref<engine::Transform> cachedTransform_;
  engine::Ref<engine::ui::Selectable> cachedSelectable_;
};

}  // namespace ui_graphics
