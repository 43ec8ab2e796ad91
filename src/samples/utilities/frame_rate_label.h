#pragma once
// A label that counts the frames the game draws.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace samples {

/// Shows the frames counted in each half second, times two, in the UI text on its object.
class FrameRateLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<FrameRateLabel>& type);

  void Start() override;
  void Update() override;

  static constexpr float kPeriod = 0.5f;  ///< Real seconds.

  int frameCount = 0;
  float periodEnd = 0;  ///< Real time at which the period ends.
  int currentFps = 0;
  engine::Ref<engine::ui::Text> text;
};

}  // namespace samples
