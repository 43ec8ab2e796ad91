#pragma once
// Sits on the filler of each extra cell that a long device covers and says whose cell it is.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace gameplay {

class PlacementInfo final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PlacementInfo>& type);

  void Setup(engine::Vector3 anchorCell, std::string owner, int ownerDirection);
  void Setup(engine::Vector3 anchorCell, std::string owner);

  engine::Vector3 anchor;  ///< The anchor cell of the device that covers this cell.
  std::string ownerName;   ///< That device's object name.
  int direction = 0;       ///< That device's direction code.
};

}  // namespace gameplay
