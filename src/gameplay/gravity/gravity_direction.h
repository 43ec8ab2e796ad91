#pragma once
// Gravity points one of four ways, written as a direction code: 0 down, 1 right, 2 up, 3 left.
// These pure helpers turn a code into vectors and rotations and back; every one of them has a
// defined result for codes outside 0..3.
#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace gameplay {

class GravityDirection {
 public:
  static constexpr int kDown = 0;
  static constexpr int kRight = 1;
  static constexpr int kUp = 2;
  static constexpr int kLeft = 3;
  /// Units per second squared along the direction; the physics gravity of every direction.
  static constexpr float kStrength = 5.5f;

  /// The unit vector of the code; zero for any other code.
  static engine::Vector2 ToVector2(int d);
  static engine::Vector3 ToVector3(int d);
  /// (0, 0, d * 90), unchecked: a body with this rotation has its local down along d.
  static engine::Vector3 ToRotation(int d);
  /// The rotation whose local up points along d (180, 270, 0, 90); 0 for any other code.
  static engine::Vector3 ToEuler(int d);
  static int Opposite(int d);
  /// A direction across the gravity axis: right for vertical gravity, down for horizontal.
  static int Perpendicular(int d);
  /// The code of a body rotated by `angle` degrees: its local down when `along`, else its local up.
  static int FromAngle(int angle, bool along);
  static int FromAngle(int angle) { return FromAngle(angle, false); }
  /// Up, right, down by the engine's approximate equality; anything else reads as left.
  static int DirectionIndex(engine::Vector2 v);
  /// A colour with every channel rounded to hundredths, halves to even.
  static engine::Color Round4(float r, float g, float b, float a);
  static bool IsVertical(int d) { return d == kDown || d == kUp; }
};

}  // namespace gameplay
