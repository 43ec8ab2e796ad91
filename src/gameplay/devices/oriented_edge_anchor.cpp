/*
 * Picks one of four anchor children by direction code and measures points along the face from it.
 * SetDirection has to run first, because ComputeEdgePoint reads the anchor and type it stores.
 */
#include "gameplay/devices/oriented_edge_anchor.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace gameplay {

void OrientedEdgeAnchor::SetDirection(int value) {
  type = value;
  const int index = value >= 0 && value <= 2 ? value : 3;
  anchor = transform().Find(kAnchorChildren[index]);
}

engine::Vector3 OrientedEdgeAnchor::ComputeEdgePoint(float length, float /*second*/) {
  // A length of 2.5 rounds up to 3 and gives 2 cells; 1 or less gives 0, the anchor itself.
  int n = engine::Mathf::CeilToInt(length) - 1;
  if (n < 0) n = 0;
  const float cells = static_cast<float>(n);
  const engine::Vector3 a = anchor->position();
  switch (type) {
    case 0:
      point = {a.x - cells, a.y, 0};
      break;
    case 1:
      point = {a.x, a.y - cells, 0};
      break;
    case 2:
      point = {a.x + cells, a.y, 0};
      break;
    default:
      point = {a.x, a.y + cells, 0};
      break;
  }
  return point;
}

}  // namespace gameplay
