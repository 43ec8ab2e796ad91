#pragma once
// Swings a camera's background back and forth between two colours, once each way per 1 / cycleSpeed seconds.
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/type_info.h"
#include "engine/graphics/camera.h"

namespace screens {

class BackgroundColorCycler final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<BackgroundColorCycler>& type);

  void Update() override;

  engine::Color colorA;
  engine::Color colorB;
  float cycleSpeed = 0;  ///< Sweeps from one colour to the other a second.
  engine::Ref<engine::Camera> targetCamera;
};

}  // namespace screens
