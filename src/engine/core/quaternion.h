#pragma once
#include <string>

#include "engine/core/vector.h"

namespace engine {

/// A rotation. Euler angles are in degrees, applied z, then x, then y, and read back in 0..360;
/// angles within a hair of a quarter turn read back as that exact quarter turn.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quaternion AngleAxis(float deg, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quaternion a, Quaternion b);

  Vector3 eulerAngles() const;
  Quaternion normalized() const;
  bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
  std::string ToString() const;
};

Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion q, Vector3 v);
/// True when the two rotations are the same within float precision.
bool operator==(Quaternion a, Quaternion b);
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

/// Column-major 4x4 matrix: m[column * 4 + row].
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Scale(Vector3 s);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);

  float operator()(int row, int col) const { return m[col * 4 + row]; }
  float& operator()(int row, int col) { return m[col * 4 + row]; }
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Vector4 operator*(Vector4 v) const;
  Matrix4x4 inverse() const;
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
