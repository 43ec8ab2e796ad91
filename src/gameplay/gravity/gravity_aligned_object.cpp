/*
 * Turns a device's z rotation into its two direction codes: 90 degrees, for example, gives down
 * code 1 (right) and up code 3 (left).
 */
#include "gameplay/gravity/gravity_aligned_object.h"

#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "gameplay/gravity/gravity_direction.h"

namespace gameplay {

void GravityAlignedObject::ReadOrientation() {
  angle = engine::Mathf::ToIntSafe(transform().eulerAngles().z);
  downDirection = GravityDirection::FromAngle(angle, true);
  upDirection = GravityDirection::FromAngle(angle, false);
}

}  // namespace gameplay
