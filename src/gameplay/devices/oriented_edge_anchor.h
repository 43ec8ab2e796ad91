#pragma once
// Finds a point along a device's face. The device's object carries four anchor children, one for
// each direction its face can point; the device picks the one for its up direction at start, and a
// point lies whole cells from that anchor along the face, toward the device's right-hand side.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace gameplay {

class OrientedEdgeAnchor final : public engine::Behaviour {
 public:
  /// The anchor children by direction code: down, right, up, left.
  static constexpr std::string_view kAnchorChildren[] = {"AnchorDown", "AnchorRight", "AnchorUp", "AnchorLeft"};

  static void Describe(engine::TypeInfo<OrientedEdgeAnchor>&) {}

  /// Takes the owner's up direction and its anchor child; a code outside 0..3 counts as left.
  void SetDirection(int value);
  engine::Transform* Anchor() const { return anchor.Get(); }
  /// The anchor moved ceil(length) - 1 whole cells (at least none) along the face, at depth 0.
  /// `second` plays no part.
  engine::Vector3 ComputeEdgePoint(float length, float second);
  void ResetPoint() { point = {0, 0, 0}; }

  engine::Ref<engine::Transform> anchor;
  engine::Vector3 point;  ///< The last edge point, world space.
  int type = 0;           ///< The owner's up direction.
};

}  // namespace gameplay
