#pragma once
// Small controls that write virtual axes and buttons from UI events: a button that steps an axis, a relay of a
// UI element's events to a button or axis, and a scrollbar that drives an axis.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/ui/events/event_handlers.h"
#include "samples/input/virtual_input_manager.h"

namespace samples {

/// One of a pair of on-screen buttons (left and right) that share an axis; each pointer-down steps the axis toward
/// its press value, and letting go puts it back at 0.
class TouchAxisButton final : public engine::Behaviour,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler {
 public:
  static void Describe(engine::TypeInfo<TouchAxisButton>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

  std::string targetAxis = kHorizontalAxisName;
  float pressValue = 1;
  float stepRate = 3;  ///< Axis units a second; one pointer-down moves it by one frame's worth.
  std::shared_ptr<AxisRecord> boundAxis;
  /// The axis belongs to another kind of control (a joystick), which removes it itself.
  bool borrowedAxis = false;
};

/// Handlers for UI event bindings that press and release a virtual button or set a virtual axis. Disabled while
/// it holds its button down, it lets go.
class VirtualButtonHandler final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<VirtualButtonHandler>& type);

  void OnDisable() override;
  void OnButtonDown();
  void OnButtonUp();
  void OnAxisPositive();
  void OnAxisCentre();
  void OnAxisNegative();

  std::string inputName;
  bool holding = false;  ///< Between OnButtonDown and OnButtonUp.
};

/// A scrollbar's value (0..1) as an axis (-1..+1).
class ScrollbarAxis final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ScrollbarAxis>& type);

  void OnValueChanged(float value);

  std::string targetAxis;
};

}  // namespace samples
