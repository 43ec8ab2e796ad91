#pragma once
// An area of the screen that turns a finger's direction from a reference point into a unit direction on one or two
// virtual axes.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/ui/events/event_handlers.h"
#include "samples/input/on_screen_joystick.h"

namespace engine::ui {
class Image;
}

namespace samples {

/// Where the direction is measured from: the pad's centre, where the finger went down, or where the finger was in
/// the last frame (so the axes follow its motion).
enum class PadMode { CentreFixed = 0, CentreAtPress = 1, CentreFollows = 2 };

class TouchPadInput final : public engine::Behaviour,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler {
 public:
  static void Describe(engine::TypeInfo<TouchPadInput>& type);

  void OnEnable() override { RegisterAxes(); }
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void RegisterAxes();
  /// The axes in use get the normalised vector's x and y.
  void WriteAxes(engine::Vector3 v);
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

  AxisSelection axisSelection = AxisSelection::XAndY;
  PadMode padMode = PadMode::CentreFixed;
  std::string xAxisName = kHorizontalAxisName;
  std::string yAxisName = kVerticalAxisName;
  float xWeight = 1, yWeight = 1;  ///< Factors on the direction's components before it is normalised again.
  bool drivesX = false, drivesY = false;
  std::shared_ptr<AxisRecord> xAxis, yAxis;
  bool isPressed = false;
  int pointerIndex = -1;  ///< The id of the finger on the pad, -1 when none.
  engine::Vector2 lastTouchPosition;
  engine::Vector3 referencePoint;
  engine::Ref<engine::ui::Image> padImage;
};

}  // namespace samples
