#pragma once
// The three camera positions that the level's objects share with the screens' camera director.
// Gameplay writes them (the start sequence, the goal); the director and the tagged-object follower
// read them. They live here because screens build on gameplay, never the other way.
#include "engine/core/vector.h"

namespace gameplay {

struct CameraPoints {
  /// Where the intro zoom starts: the spawn point at the camera's depth, on a visit whose zoom has not played.
  static inline engine::Vector3 introStartPosition{0, 0, 0};
  /// Where the goal zoom ends: the goal's target point, written on every contact with the goal.
  static inline engine::Vector3 goalCameraTarget{0, 0, 0};
  /// The camera's rest position: centre of the shake, end of the intro move, start of the goal move.
  static inline engine::Vector3 defaultCameraPosition{0, 3, -10};
  /// The camera's depth in the points above.
  static constexpr float kCameraDepth = -10;
};

}  // namespace gameplay
