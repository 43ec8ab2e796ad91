#pragma once
// Conversions between the engine's values and Bullet's, for the 3D physics sources only.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include <cmath>

#include "engine/core/quaternion.h"

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
/// Scales are taken without their sign: a mirrored shape is the same shape.
inline Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace engine::detail
