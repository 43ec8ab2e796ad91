#pragma once
// The lift of a gravity switch, on the switch's inner child. A gravity block that comes to rest in
// the switch while gravity points into it is pushed out along the switch's facing to the cell of the
// switch's edge anchor and held there for the rest of the switch's on time; a stopped switch holds
// it for good. A block that crosses the switch while gravity runs across it is moved onto the
// anchor, and one that comes in while the switch is drawing the player onto itself crushes the player.
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/type_info.h"
#include "engine/physics2d/collider_2d.h"

namespace gameplay {

class GravityBlock;
class GravitySwitch;

class TransporterDevice final : public engine::Behaviour {
 public:
  /// Seconds of a move onto the anchor across gravity, from rest and from one cell short of it.
  static constexpr float kMoveFromRestSeconds = 0.75f;
  static constexpr float kMoveInSeconds = 0.25f;

  static void Describe(engine::TypeInfo<TransporterDevice>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// A gravity turn away from the switch's floor lets the held block go.
  void OnTransporterActivate();
  /// Holds the pushed block for `duration` seconds, then for one more fixed step, then lets it go.
  engine::Coroutine TransportRoutine(float duration);

  engine::Ref<GravitySwitch> gravitySwitch;  ///< On the parent.
  engine::Ref<GravityBlock> block;           ///< The last block that came in.
  engine::Ref<engine::Behaviour> indicator;  ///< On the first child: on while a pushed block rests on the anchor.
};

}  // namespace gameplay
