#pragma once
// The art of a direction gate: it opens while the player is inside it and shuts while the player
// falls through it along its axis, and when the player leaves.
#include "engine/core/type_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/collider_2d.h"

namespace gameplay {

class DirectionLayerSwitcher;

class GravityGateSprite final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<GravityGateSprite>& type) { (void)type; }

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  bool IsOpen() const { return open_; }

  engine::Ref<DirectionLayerSwitcher> gate;
  engine::Ref<engine::SpriteRenderer> gateRenderer;

 private:
  /// Falling, with gravity along the gate's facing either way.
  bool FallingAlongAxis() const;
  void Open();
  void Close();

  bool open_ = false;
};

}  // namespace gameplay
