#pragma once
// An edge that catches gravity blocks: a block that touches its face is frozen and slid, over a
// quarter of a second, onto the cell of the face that it touched, where it stays. The element sits on
// a child of the device beside the art that the builder stretches along the device's length; it
// takes that length for its own art and for its plate.
#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/collision_2d.h"
#include "gameplay/devices/oriented_edge_anchor.h"
#include "gameplay/gravity/gravity_aligned_object.h"

namespace gameplay {

class MoverElement final : public GravityAlignedObject {
 public:
  /// The sibling whose art the builder sizes.
  static constexpr std::string_view kSizeSourceChild = "Base";
  static constexpr float kCatchSeconds = 0.25f;
  /// How far from the face (its local y 0) and from the face's ends a catching contact may lie.
  static constexpr float kFaceSkin = 0.02f;
  static constexpr float kEndSkin = 0.05f;

  static void Describe(engine::TypeInfo<MoverElement>& type) {
    type.Field("edgeAnchorObject", &MoverElement::edgeAnchorObject);
  }

  void Start() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;
  /// Tweens the block to (x, y, z) over `duration`; once there it no longer collides while frozen.
  engine::Coroutine MoveRoutine(engine::Ref<engine::GameObject> blockObject, float x, float y, float z, float duration);

  engine::Ref<engine::GameObject> edgeAnchorObject;  ///< Carries the mover's edge anchor (scene).
  engine::Ref<OrientedEdgeAnchor> edgeAnchor;
  engine::Ref<engine::SpriteRenderer> ownRenderer;
  engine::Ref<engine::SpriteRenderer> sizeSource;

 private:
  void Catch(engine::Collision2D& collision);
};

}  // namespace gameplay
