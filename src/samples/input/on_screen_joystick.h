#pragma once
// A handle that the finger drags within a square about where it started; its offset, over the travel limit, is
// the value of one or two virtual axes.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/ui/events/event_handlers.h"
#include "samples/input/virtual_input_manager.h"

namespace samples {

/// Which axes a control drives.
enum class AxisSelection { XAndY = 0, XOnly = 1, YOnly = 2 };

inline bool UsesX(AxisSelection s) { return s == AxisSelection::XAndY || s == AxisSelection::XOnly; }
inline bool UsesY(AxisSelection s) { return s == AxisSelection::XAndY || s == AxisSelection::YOnly; }

/// Registers a fresh axis for each name that `selection` uses, and says which are in use.
void RegisterAxisPair(AxisSelection selection, const std::string& xName, const std::string& yName, bool& drivesX,
                      bool& drivesY, std::shared_ptr<AxisRecord>& xAxis, std::shared_ptr<AxisRecord>& yAxis);

class OnScreenJoystick final : public engine::Behaviour,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler,
                               public engine::ui::IDragHandler {
 public:
  static void Describe(engine::TypeInfo<OnScreenJoystick>& type);

  void OnEnable() override { RegisterAxes(); }
  void Start() override;
  void OnDisable() override;
  void RegisterAxes();
  /// Each axis in use reads the handle's offset from rest over the travel limit (0 when the limit is 0).
  void WriteAxes(engine::Vector3 position);
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  /// Taken so that the event system makes the joystick the pressed object and sends it the pointer-up.
  void OnPointerDown(engine::ui::PointerEventData&) override {}

  int travelLimit = 100;  ///< Pointer units (screen pixels on an overlay canvas) per axis.
  AxisSelection axisSelection = AxisSelection::XAndY;
  std::string xAxisName = kHorizontalAxisName;
  std::string yAxisName = kVerticalAxisName;
  engine::Vector3 restPosition;
  bool drivesX = false, drivesY = false;
  std::shared_ptr<AxisRecord> xAxis, yAxis;
};

}  // namespace samples
