#pragma once
// A pointer fixed at the centre of the screen, pressed by one button: a gaze or crosshair pointer.
#include <string>

#include "engine/ui/events/pointer_input_module.h"

namespace ui_controls {

/// Aims a virtual pointer at the screen's centre (plus `pointerOffset`) and presses it with `clickButton`. A press
/// on something that takes submits submits it; otherwise it presses and clicks as a finger would, without drags.
class CentrePointerInputModule : public engine::ui::PointerInputModule {
 public:
  static void Describe(engine::TypeInfo<CentrePointerInputModule>& type);

  /// The virtual pointer's id in the pointer table.
  static constexpr int kPointerId = -2;
  /// Releases on the same object closer together than this, in unscaled seconds, count as one multiple click.
  static constexpr float kMultiClickSeconds = 0.3f;

  std::string clickButton = "Submit";
  engine::Vector2 pointerOffset;  ///< Pixels from the screen's centre.

  /// The nearest object that takes pointer enters at what the pointer is over (what it is aimed at), refreshed
  /// every frame, for scene scripts.
  static engine::GameObject* lookedAtHandler() { return lookedAtHandler_.Get(); }

  void Process() override;
  void DeactivateModule() override;
  /// Presses and releases `data` over what it is over; a press and a release in one call make a whole click.
  static void ProcessPress(engine::ui::PointerEventData& data, bool pressed, bool released);

 protected:
  void Start() override;
  /// The pointer's data for this frame, raycast at the centre.
  virtual engine::ui::PointerEventData& GetCentrePointerEventData();

 private:
  /// What the released pointer had pressed: its data goes at each release, the count of clicks must not.
  struct LastClick {
    engine::Ref<engine::GameObject> press;
    float time = 0;
    int count = 0;
  };
  LastClick lastClick_;
  static inline engine::Ref<engine::GameObject> lookedAtHandler_;
};

}  // namespace ui_controls
