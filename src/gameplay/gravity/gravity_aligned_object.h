#pragma once
// The base of level devices placed rotated: at start it reads its z rotation and keeps the two
// direction codes it stands for, so a device on a wall or upside down knows which way is its down.
#include "engine/core/type_info.h"
#include "gameplay/gravity/gravity_aware_behaviour.h"

namespace gameplay {

class GravityAlignedObject : public GravityAwareBehaviour {
 public:
  /// Subclasses with a Start of their own call this one first.
  void Start() override { ReadOrientation(); }
  /// Truncates the z rotation to whole degrees; only 0, 90, 180 and 270 give codes other than down.
  void ReadOrientation();

  int UpDirection() const { return upDirection; }
  int DownDirection() const { return downDirection; }

  int angle = 0;          ///< The z rotation in whole degrees, as last read.
  int upDirection = 0;    ///< The side the object faces.
  int downDirection = 0;  ///< The gravity direction its placement stands for.
};

}  // namespace gameplay
