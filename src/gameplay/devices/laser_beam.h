#pragma once
// The beam of a laser emitter: a bar of light along its local y axis, as long as the emitter casts
// it. Its own box is the solid bar that bodies touch; its trigger child (the hazard) and the two
// looks are sized with it. Which layer the bar sits on depends on the look (the emitter's variant)
// and on whether the beam lies across or along the current gravity:
//
//   variant, across gravity   solid bar and hazard on the beam layer: a floor to stand on
//   variant, along gravity    both on the pass-through layer
//   plain, across gravity     the bar on the pass-through layer: it kills those who fall into it
//   plain, along gravity      the bar on the beam layer: a wall of light
//
// The player's footsteps and a block's landing sound change on a beam it touches.
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/collision_2d.h"

namespace gameplay {

class LaserEmitter;

class LaserBeam final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LaserBeam>& type);

  void OnEnable() override;
  void OnDisable() override;
  /// Keeps the owner and look, finds the children, sets the layers and leaves the beam inactive.
  void Setup(LaserEmitter& owner, bool variantLook);
  /// Puts the bar (and, for the variant, its hazard) on the layer its lie across gravity calls for.
  void UpdateLayers();
  /// Sizes the art, the bar and the hazard to `length` units from the muzzle.
  void SetLength(float length);
  bool Variant() const { return variant; }
  bool AcrossGravity() const { return acrossGravity; }
  float Length() const { return length_; }

  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

  engine::Ref<engine::GameObject> colliderObject;  ///< The hazard child with its trigger box.
  engine::Ref<LaserEmitter> emitter;
  engine::Ref<engine::GameObject> visualA;  ///< The variant's look.
  engine::Ref<engine::GameObject> visualB;  ///< The plain look.
  engine::Ref<engine::SpriteRenderer> beamRenderer;
  bool variant = false;
  bool acrossGravity = false;

 private:
  float length_ = 0;
};

}  // namespace gameplay
