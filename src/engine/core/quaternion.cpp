/*
 * Implements rotation and 4x4 matrix arithmetic. Products of both kinds apply the right operand
 * first, and matrices are stored by column, so m[12] to m[14] hold the translation. Angles enter
 * and leave in degrees, with SnapAngle keeping quarter turns exact on both ways through Euler and
 * eulerAngles. Builders that write a few cells rely on a default Matrix4x4 being the identity.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/quaternion.h"

namespace engine {

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Expands q into its rotation matrix and multiplies. This form assumes a unit quaternion; other
// lengths distort the vector.
Vector3 operator*(Quaternion q, Vector3 v) {
  float x = q.x * 2, y = q.y * 2, z = q.z * 2;
  float xx = q.x * x, yy = q.y * y, zz = q.z * z, xy = q.x * y, xz = q.x * z, yz = q.y * z;
  float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}
// For unit quaternions the dot is the cosine of half the angle between them, so this accepts
// differences up to about 0.16 degrees. q and -q compare unequal although they rotate alike.
bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }

namespace {
// A quarter turn computed through sines and cosines lands a few ulps off; snap it back so
// that code which truncates an angle sees exactly 90, 180 or 270.
float SnapAngle(float deg) {
  // fmod keeps the sign, so -90 stays -90 here and becomes 270 on the next line.
  float a = std::fmod(deg, 360.0f);
  if (a < 0) a += 360.0f;
  float nearest = std::round(a / 90.0f) * 90.0f;
  if (std::fabs(a - nearest) < 1e-3f) a = nearest;
  // Snapping can produce 360 itself: 359.9995 becomes 360, then 0. The result stays in [0, 360).
  if (a >= 360.0f) a -= 360.0f;
  return a;
}
}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Returns the sine and cosine of half the angle. Reducing -90 to 270 first flips the sign of
  // both, which still describes the same rotation.
  auto half = [](float deg) {
    // Exact values for quarter turns keep composed rotations exact.
    float a = SnapAngle(deg);
    if (a == 0.0f) return std::pair{0.0f, 1.0f};
    if (a == 90.0f) return std::pair{0.70710678f, 0.70710678f};
    if (a == 180.0f) return std::pair{1.0f, 0.0f};
    if (a == 270.0f) return std::pair{0.70710678f, -0.70710678f};
    float r = a * Mathf::Deg2Rad * 0.5f;
    return std::pair{std::sin(r), std::cos(r)};
  };
  auto [sx, cx] = half(xDeg);
  auto [sy, cy] = half(yDeg);
  auto [sz, cz] = half(zDeg);
  Quaternion qx(sx, 0, 0, cx), qy(0, sy, 0, cy), qz(0, 0, sz, cz);
  // Turns about z first, then x, then y; eulerAngles inverts exactly this order.
  return qy * qx * qz;
}
Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.normalized();
  // An axis without a direction gives no rotation.
  if (n.sqrMagnitude() == 0) return identity();
  float r = deg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(r);
  return {n.x * s, n.y * s, n.z * s, std::cos(r)};
}
Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-10f) return identity();
  return {x / m, y / m, z / m, w / m};
}
Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  float sinx = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // With x near 90 or -90 degrees, the y and z turns share one axis and cannot be told apart. The
  // whole turn goes to y and z becomes 0. The threshold takes effect within about 0.8 degrees of
  // the pole.
  if (std::fabs(sinx) > 0.9999f) {
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinx) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
  }
  // Brings the angles into [0, 360), so a pitch of -90 is reported as 270.
  return {SnapAngle(ex), SnapAngle(ey), SnapAngle(ez)};
}
Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  // q and -q are the same rotation; negating one end makes the blend take the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(theta) approaches 0 and the division below loses precision.
  // Returning here also keeps a dot rounded above 1 away from acos.
  if (d > 0.9995f) return Lerp(a, b, t);
  float theta = std::acos(d);
  float s = std::sin(theta);
  // The weights follow the arc: at theta = 90 degrees and t = 0.5 both are about 0.7071.
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).normalized();
}
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  // Blending components leaves the unit sphere, hence the normalization. Angular speed is not
  // constant over t, unlike in Slerp.
  return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
      .normalized();
}
float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos out
  // of its domain.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // The dot gives half the angle: 0.7071 means 45 degrees, doubled to 90.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}
Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::Dot(a, b);
  if (d > 0.999999f) return identity();
  // Opposite vectors have a vanishing cross product, so some perpendicular axis must be picked.
  // Crossing with right fails when a itself lies along x; up then serves instead.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // For angle h * 2 the cross product has length 2 sin(h) cos(h) and 1 + d is 2 cos(h)^2, so
  // normalizing leaves sin(h) and cos(h) without any trigonometry.
  return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // When up is parallel to forward there is no sideways axis, so up is ignored and the shortest
  // turn onto f is used.
  if (r.sqrMagnitude() == 0) return FromToRotation(Vector3::forward(), f);
  Vector3 u = Vector3::Cross(f, r);
  // The columns are the rotated right, up and forward axes.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times a component known to be well away from zero. The identity
  // has trace 3, so s = 4 and w = 1; a half turn about y has trace -1 and takes the m11 branch,
  // giving y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}
std::string Quaternion::ToString() const { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w); }

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a(row, k) * b(k, c);
      r(row, c) = s;
    }
  return r;
}
Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}
Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  return r;
}
// Equals translation * rotation * scale, built directly: each of the first three columns is a
// scaled axis turned by q.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  Vector3 cx = q * Vector3(s.x, 0, 0), cy = q * Vector3(0, s.y, 0), cz = q * Vector3(0, 0, s.z);
  r.m[0] = cx.x, r.m[1] = cx.y, r.m[2] = cx.z, r.m[3] = 0;
  r.m[4] = cy.x, r.m[5] = cy.y, r.m[6] = cy.z, r.m[7] = 0;
  r.m[8] = cz.x, r.m[9] = cz.y, r.m[10] = cz.z, r.m[11] = 0;
  r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z, r.m[15] = 1;
  return r;
}
// Maps the box to -1..1 on each axis, looking down -z: with l = 0 and r = 800, x = 0 goes to -1
// and x = 800 to 1. Opposite planes must differ, or the divisions are by zero.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
  Matrix4x4 m;
  m.m[0] = 2 / (r - l);
  m.m[5] = 2 / (t - b);
  m.m[10] = -2 / (f - n);
  m.m[12] = -(r + l) / (r - l);
  m.m[13] = -(t + b) / (t - b);
  m.m[14] = -(f + n) / (f - n);
  return m;
}
// fovDeg is the vertical field of view; aspect narrows x. At 90 degrees c is 1.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float n, float f) {
  Matrix4x4 m;
  float c = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  m.m[0] = c / aspect;
  m.m[5] = c;
  m.m[10] = -(f + n) / (f - n);
  // This cell makes the output w equal to -z, so the later division by w shrinks distant points.
  // Clearing m[15] removes the identity's 1 from that sum.
  m.m[11] = -1;
  m.m[14] = -2 * f * n / (f - n);
  m.m[15] = 0;
  return m;
}
Vector4 Matrix4x4::operator*(Vector4 v) const {
  Vector4 r;
  for (int row = 0; row < 4; ++row)
    r[row] = (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
  return r;
}
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4(p, 1);
  // A w of 0 has no finite point, so the coordinates are returned undivided.
  return r.w != 0 ? Vector3(r.x / r.w, r.y / r.w, r.z / r.w) : Vector3(r.x, r.y, r.z);
}
// Skips the division by w, so it suits matrices whose last row is 0, 0, 0, 1, such as those from
// TRS.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  Vector4 r = *this * Vector4(p, 1);
  return {r.x, r.y, r.z};
}
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // w = 0 cancels the translation column, as directions need.
  Vector4 r = *this * Vector4(v, 0);
  return {r.x, r.y, r.z};
}
// Builds the transposed cofactors in inv, then divides them by the determinant.
Matrix4x4 Matrix4x4::inverse() const {
  const float* a = m;
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // Expands along the first column of the input, reusing cofactors already computed.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A singular matrix, such as a TRS with a zero scale axis, yields all zeros instead of
  // infinities. The comparison is exact, so a tiny determinant still divides.
  if (det == 0) {
    for (float& v : r.m) v = 0;
    return r;
  }
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}

}  // namespace engine
