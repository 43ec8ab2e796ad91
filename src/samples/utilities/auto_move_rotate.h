#pragma once
// An object that drifts and spins by itself.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace samples {

/// Moves and turns its object at constant rates, in its own space or the world's.
class AutoMoveRotate final : public engine::Behaviour {
 public:
  struct VectorInSpace {
    static void Describe(engine::RecordInfo<VectorInSpace>& record) {
      record.Field("value", &VectorInSpace::value).Field("space", &VectorInSpace::space);
    }
    enum class Space { World = 0, Self = 1 };
    engine::Vector3 value;
    Space space = Space::Self;
  };

  static void Describe(engine::TypeInfo<AutoMoveRotate>& type);

  void Start() override;
  void Update() override;

  VectorInSpace moveUnitsPerSecond;
  VectorInSpace rotateDegreesPerSecond;
  bool ignoreTimescale = false;  ///< Go on in real time while the game is paused.
  float lastRealTime = 0;
};

}  // namespace samples
