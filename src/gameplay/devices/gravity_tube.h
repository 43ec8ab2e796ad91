#pragma once
// The tube of a conveyor, beside its belt: while gravity points into the belt it drives gravity
// blocks along the belt, 1.35 times as fast as the belt carries the player.
#include <string>

#include "engine/core/type_info.h"
#include "engine/physics2d/collider_2d.h"
#include "gameplay/content_names.h"

namespace gameplay {

class GravityBlock;
class GravityPad;

class GravityTube final : public engine::Behaviour {
 public:
  static constexpr float kSpeedFactor = 1.35f;

  static void Describe(engine::TypeInfo<GravityTube>& type);

  /// Takes the belt's way and speed, its art's size, and starts the animation of its state.
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// A block still on the belt when gravity turns back into it is driven again.
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  std::string stateName{names::kTubeBaseState};  ///< The cell skinner may replace it before Start.
  engine::Ref<GravityPad> pad;
  int beltDirection = 0;
  float tubeSpeed = 0;  ///< Units per second.

 private:
  /// The block that owns `other`, when its object's name marks it as a gravity block.
  static GravityBlock* BlockOf(engine::Collider2D& other);
  /// Whether `other`'s middle lies over the belt, along it.
  bool Carries(engine::Collider2D& other) const;
  void Drive(GravityBlock& block);
};

}  // namespace gameplay
