#pragma once
// Bobs its object up and down on a sine wave about the height it started at.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace screens {

class FloatingBob final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<FloatingBob>& type);

  void Start() override;
  void Update() override;

  float amplitude = 10;  ///< World units above and below the start height.
  float frequency = 1;   ///< Radians a second.
  float baseY = 0;
};

}  // namespace screens
