#pragma once
// A hazard that turns about its pivot at 20 degrees a second, one way or the other at random. Its
// solid collider sits on a named child; touching it kills the player, except while the player is
// thrown through a gravity turn onto it.
#include <string_view>

#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "gameplay/gravity/gravity_aware_behaviour.h"

namespace gameplay {

class MovingHazard final : public GravityAwareBehaviour {
 public:
  static constexpr std::string_view kColliderChild = "Base/Blade";
  static constexpr std::string_view kRotorChild = "Base";
  static constexpr std::string_view kPivotChild = "Pivot";
  static constexpr float kTurnSpeed = 20;  ///< Degrees per second.

  static void Describe(engine::TypeInfo<MovingHazard>&) {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;

  engine::Ref<engine::Transform> rotor;  ///< The part that turns.
  engine::Ref<engine::Transform> pivot;  ///< The centre of the turn.
  int spin = 1;                          ///< +1 counter-clockwise, -1 clockwise.

 private:
  /// Whether the rule of this contact kills; `stay` adds the resting test of a long contact.
  bool Kills(const engine::Collision2D& collision, bool stay) const;
};

}  // namespace gameplay
