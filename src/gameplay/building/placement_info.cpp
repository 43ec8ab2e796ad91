/*
 * Stores what a filler needs to stand in for its long device; LevelTileSkinner reads the owner's
 * name and direction from it.
 */
#include "gameplay/building/placement_info.h"

#include <utility>

namespace gameplay {

void PlacementInfo::Describe(engine::TypeInfo<PlacementInfo>& type) {
  type.Field("anchor", &PlacementInfo::anchor)
      .Field("ownerName", &PlacementInfo::ownerName)
      .Field("direction", &PlacementInfo::direction);
}

void PlacementInfo::Setup(engine::Vector3 anchorCell, std::string owner, int ownerDirection) {
  anchor = anchorCell;
  ownerName = std::move(owner);
  direction = ownerDirection;
}

// Leaves `direction` untouched: 0 on a new component, otherwise the earlier value.
void PlacementInfo::Setup(engine::Vector3 anchorCell, std::string owner) {
  anchor = anchorCell;
  ownerName = std::move(owner);
}

}  // namespace gameplay
