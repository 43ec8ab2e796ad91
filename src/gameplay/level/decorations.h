#pragma once
// Small set-once behaviours of level and device art: a piece that circles a sibling, a sprite
// scaled to cover a square, and a marker that shows one child in the first world and another
// elsewhere. Each does its setup once, at start.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace gameplay {

/// Circles its sibling named kPivotChild at 30 degrees a second, one way or the other at random.
class OrbitingDecoration final : public engine::Behaviour {
 public:
  static constexpr std::string_view kPivotChild = "OrbitPivot";
  static constexpr float kTurnSpeed = 30;  ///< Degrees per second.

  static void Describe(engine::TypeInfo<OrbitingDecoration>&) {}

  void Start() override;
  void Update() override;

  int direction = 0;  ///< +1 counter-clockwise, -1 clockwise, after start.
  engine::Ref<engine::Transform> pivot;
};

/// Scales its object so that its sprite covers a square of `size` world units. The depth scale is 0.
class SpriteFitToSize final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<SpriteFitToSize>& type) { type.Field("size", &SpriteFitToSize::size); }

  void Start() override;

  float size = 1;  ///< World units.
};

/// Shows its first child in world 0 and its second in every later world.
class ModeIndicator final : public engine::Behaviour {
 public:
  static constexpr std::string_view kFirstWorldChild = "FirstWorld";
  static constexpr std::string_view kLaterWorldChild = "LaterWorlds";

  static void Describe(engine::TypeInfo<ModeIndicator>&) {}

  void Start() override;

  engine::Ref<engine::GameObject> firstWorldObject;
  engine::Ref<engine::GameObject> laterWorldObject;
};

}  // namespace gameplay
