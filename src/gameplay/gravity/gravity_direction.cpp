/*
 * Maps direction codes to vectors and angles and back, without any state. The codes run
 * counterclockwise from down, so each step adds a quarter turn.
 */
#include "gameplay/gravity/gravity_direction.h"

#include <cmath>

namespace gameplay {

using engine::Vector2;
using engine::Vector3;

Vector2 GravityDirection::ToVector2(int d) {
  switch (d) {
    case kDown:
      return {0, -1};
    case kRight:
      return {1, 0};
    case kUp:
      return {0, 1};
    case kLeft:
      return {-1, 0};
    default:
      return {0, 0};
  }
}

Vector3 GravityDirection::ToVector3(int d) {
  Vector2 v = ToVector2(d);
  return {v.x, v.y, 0};
}

// Code 1 gives 90 degrees, which turns local down (0, -1) to (1, 0), right.
Vector3 GravityDirection::ToRotation(int d) { return {0, 0, static_cast<float>(d * 90)}; }

Vector3 GravityDirection::ToEuler(int d) {
  switch (d) {
    case kDown:
      return {0, 0, 180};
    case kRight:
      return {0, 0, 270};
    case kLeft:
      return {0, 0, 90};
    default:
      return {0, 0, 0};
  }
}

// The table is indexed by code, so its order must follow the constants; the range check guards the
// lookup.
int GravityDirection::Opposite(int d) {
  static constexpr int kOpposites[4] = {kUp, kLeft, kDown, kRight};
  return d >= 0 && d < 4 ? kOpposites[d] : kDown;
}

int GravityDirection::Perpendicular(int d) {
  if (d == kDown || d == kUp) return kRight;
  return kDown;
}

// Matches exact angles without wrapping: -90 and 360 both give down, whatever `along` says.
int GravityDirection::FromAngle(int angle, bool along) {
  switch (angle) {
    case 0:
      return along ? kDown : kUp;
    case 90:
      return along ? kRight : kLeft;
    case 180:
      return along ? kUp : kDown;
    case 270:
      return along ? kLeft : kRight;
    default:
      return kDown;
  }
}

int GravityDirection::DirectionIndex(Vector2 v) {
  if (v == Vector2(0, 1)) return kUp;
  if (v == Vector2(1, 0)) return kRight;
  if (v == Vector2(0, -1)) return kDown;
  return kLeft;
}

engine::Color GravityDirection::Round4(float r, float g, float b, float a) {
  // Scales up, rounds and scales back: 0.125 becomes 12.5, then 12, then 0.12.
  auto hundredths = [](float channel) { return static_cast<float>(std::nearbyint(channel * 100.0f) / 100.0f); };
  return {hundredths(r), hundredths(g), hundredths(b), hundredths(a)};
}

}  // namespace gameplay
