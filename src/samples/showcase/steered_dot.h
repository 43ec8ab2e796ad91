#pragma once
// For the example scenes: a UI dot that the two standard virtual axes steer about its parent's area, with a
// label that reads the axes out.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "samples/input/virtual_input_manager.h"

namespace engine::ui {
class Text;
}

namespace samples {

class SteeredDot final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<SteeredDot>& type);

  void Update() override;

  float speed = 600;  ///< Canvas units a second at a full axis.
  std::string xAxisName = kHorizontalAxisName;
  std::string yAxisName = kVerticalAxisName;
  engine::Ref<engine::ui::Text> readout;  ///< Shows both axes; may be none.
};

}  // namespace samples
