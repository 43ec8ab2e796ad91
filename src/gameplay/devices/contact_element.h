#pragma once
// A surface the player sticks to. While the player stands upright on its face the player is in
// surface mode with the surface's down direction: gravity turns leave it where it is until it walks
// off. The object carries the art, sized by the builder along the surface's length; the named child
// holds the trigger over the face, and the solid plate under it is stretched the same way.
#include <string_view>

#include "engine/core/type_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "gameplay/gravity/gravity_aligned_object.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

class ContactElement final : public GravityAlignedObject {
 public:
  static constexpr std::string_view kFaceChild = "Face";
  /// The solid plate; its name carries the marker that the player's start-surface probe looks for.
  static constexpr std::string_view kPlateChild = "ContactSurfacePlate";

  static void Describe(engine::TypeInfo<ContactElement>&) {}

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnGameplayStarted();
  /// Whether `other` is the player standing upright on this face.
  bool IsPlayerFacingMatch(const engine::Collider2D& other) const;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  engine::Ref<engine::SpriteRenderer> ownRenderer;
  engine::Ref<engine::BoxCollider2D> surfaceCollider;
  engine::Ref<PlayerController> player;
};

}  // namespace gameplay
