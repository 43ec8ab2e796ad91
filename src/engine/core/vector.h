/*
 * Defines the float vectors of two, three and four components and two integer vectors as plain
 * values passed by copy. The float types share one set of operator templates, admitted by the
 * FloatVector concept. Addition, subtraction and scaling run through ComponentWise, which reaches
 * the components by operator[] and takes their number from kDimensions; compound assignments reuse
 * the binary operators. A new float vector type therefore needs indexing, a layout of floats
 * alone, sqrMagnitude for `==`, and a place in the concept.
 */
#pragma once
// Vector value types. `==` is approximate (squared distance below 9.99999944e-11), Equals is exact,
// and a zero vector normalises to zero.
#include <string>
#include <type_traits>

#include "engine/core/mathf.h"

namespace engine {

// The square of a distance of about 1e-5, so comparing needs no square root. The tolerance is
// absolute: (0, 0) equals (0.000005, 0), while at large coordinates neighbouring floats already
// lie further apart than this.
inline constexpr float kVectorEqualitySqr = 9.99999944e-11f;

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  // There is no range check: 0 gives x and any other index gives y. The wider vectors likewise
  // return their last component for an index they don't know.
  float operator[](int i) const { return i == 0 ? x : y; }
  float& operator[](int i) { return i == 0 ? x : y; }
  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }
  bool Equals(const Vector2& o) const { return x == o.x && y == o.y; }
  std::string ToString() const;

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  /// Unsigned angle in degrees.
  static float Angle(Vector2 from, Vector2 to);
  // Turns the vector a quarter turn counter-clockwise with y pointing up: (1, 0) becomes (0, 1).
  // The length is unchanged.
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // velocity is both read and written: keep one variable per smoothed value and pass it again on
  // every call.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Together with the conversion below, this lets either type be passed where the other is
  // expected: z becomes 0 on the way in and is dropped on the way out. The operator templates
  // deduce one type from both operands and ignore conversions, so adding a Vector2 to a Vector3
  // needs an explicit conversion of one side.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine it replaces
  constexpr operator Vector2() const { return {x, y}; }   // NOLINT

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }
  bool Equals(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
  /// "(1.0, -2.5, 0.0)": one decimal, never "-0.0".
  std::string ToString() const;

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the operands sets the sign: right() with up() gives (0, 0, 1), which is
  // forward(), and swapping them gives back(). Parallel vectors give zero.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static float Angle(Vector3 from, Vector3 to);
  // Turns the direction from a to b while blending the length, with t clamped to 0..1, whereas
  // Lerp moves along the straight line between the two points.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime);
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Implicit from Vector3 with w 0. A Vector2 doesn't convert implicitly, since that would take
  // two user-defined conversions in a row.
  constexpr Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}  // NOLINT
  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  // The shared `==` calls this on the difference of two vectors, so Vector4 needs it too.
  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  std::string ToString() const;
};

struct Vector2Int {
  int x = 0, y = 0;
  // Exact, unlike the float vectors' `==`. The integer vectors are outside FloatVector, so none of
  // the arithmetic below applies to them.
  constexpr bool operator==(const Vector2Int&) const = default;
  std::string ToString() const;
};

struct Vector3Int {
  int x = 0, y = 0, z = 0;
  constexpr bool operator==(const Vector3Int&) const = default;
};

/// Vector2, Vector3 and Vector4 share their component-wise arithmetic.
template <class V>
concept FloatVector = std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4>;

// Relies on the structs holding nothing but floats: Vector3 is 12 bytes, 12 / 4 = 3. Another
// member would raise the count and make ComponentWise index past the real components.
template <FloatVector V>
inline constexpr int kDimensions = sizeof(V) / sizeof(float);

// Builds the result in a fresh vector and takes its operands by value, so `a = a + a` and the
// compound operators can't read a component already overwritten.
template <FloatVector V, class Op>
inline V ComponentWise(V a, V b, Op op) {
  V r;
  for (int i = 0; i < kDimensions<V>; ++i) r[i] = op(a[i], b[i]);
  return r;
}

template <FloatVector V>
inline V operator+(V a, V b) {
  return ComponentWise(a, b, [](float p, float q) { return p + q; });
}
template <FloatVector V>
inline V operator-(V a, V b) {
  return ComponentWise(a, b, [](float p, float q) { return p - q; });
}
template <FloatVector V>
inline V operator*(V a, float s) {
  // Scaling has one vector operand, so a is passed twice and the second value ignored, which lets
  // ComponentWise serve here as well.
  return ComponentWise(a, a, [s](float p, float) { return p * s; });
}
template <FloatVector V>
inline V operator*(float s, V a) {
  return a * s;
}
template <FloatVector V>
inline V operator/(V a, float s) {
  return ComponentWise(a, a, [s](float p, float) { return p / s; });
}
template <FloatVector V>
inline V operator-(V a) {
  // Multiplying turns a 0 component into -0.0. That compares equal to 0, and ToString prints it as
  // "0.0".
  return a * -1.0f;
}
template <FloatVector V>
inline V& operator+=(V& a, V b) {
  return a = a + b;
}
template <FloatVector V>
inline V& operator-=(V& a, V b) {
  return a = a - b;
}
template <FloatVector V>
inline V& operator*=(V& a, float s) {
  return a = a * s;
}
template <FloatVector V>
inline V& operator/=(V& a, float s) {
  return a = a / s;
}
/// Approximate: the squared distance is below kVectorEqualitySqr. Use Equals for exact comparison.
template <FloatVector V>
inline bool operator==(V a, V b) {
  // Nearness doesn't carry over: a may equal b and b equal c while a and c differ, so this `==`
  // doesn't suit hash keys. A NaN component makes the comparison false, even of a vector with
  // itself.
  return (a - b).sqrMagnitude() < kVectorEqualitySqr;
}
template <FloatVector V>
inline bool operator!=(V a, V b) {
  return !(a == b);
}

// Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15). As ordinary functions
// these two accept converted operands, so Vector3 arguments lose their z and yield a Vector2;
// Vector3::Scale keeps all three components.
inline Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }

}  // namespace engine
