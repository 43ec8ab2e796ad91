#pragma once
// A timed pad that, while on, turns gravity toward the side it faces when the player touches it,
// and draws the player onto its landing point. A turn made by a switch costs no move: when the
// playing state takes the request and counts a move, the switch gives it back; in the other states
// the switch turns gravity itself. It fires once a visit, unless something stands right in front
// of it, which would hold the player on it.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "gameplay/devices/oriented_edge_anchor.h"
#include "gameplay/devices/timed_toggle_element.h"

namespace gameplay {

class PlayerController;

class GravitySwitch final : public TimedToggleElement {
 public:
  static constexpr Durations kDurations{2.0f, 2.5f, 3.0f};
  static constexpr float kMoveOntoSeconds = 0.25f;
  /// Reach of the obstacle test in front of the switch.
  static constexpr float kObstacleReach = 1.25f;

  static void Describe(engine::TypeInfo<GravitySwitch>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnGameplayStarted();

  /// Whether ground or a block lies within reach in front of the switch's face.
  bool HasObstacleAhead() const;
  /// Just beyond the middle of the switch's face (its pivot is a corner of its cell).
  engine::Vector2 GetProbePoint() const;
  /// Tweens `target` to (x, y, z) over `duration` and waits until the tween is done.
  engine::Coroutine MoveOntoRoutine(engine::Ref<engine::Transform> target, float x, float y, float z, float duration);

  bool Activated() const { return activated; }
  engine::GameObject* EdgeAnchorObject() const { return edgeAnchorObject.Get(); }
  OrientedEdgeAnchor* EdgeAnchor() const { return edgeAnchor.Get(); }

  // Scene fields.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> landingPoint;
  engine::Ref<engine::GameObject> edgeAnchorObject;  ///< Carries the switch's edge anchor.

  engine::Ref<OrientedEdgeAnchor> edgeAnchor;  ///< Taken from its object at start.
  bool activated = false;                      ///< Fired; cleared when the player leaves.
  engine::Ref<engine::BoxCollider2D> innerCollider;
  engine::Ref<engine::GameObject> onMarker;
  engine::Ref<engine::SpriteRenderer> baseRenderer;
  engine::Ref<engine::AudioSource> switchSound;
  bool playerInside = false;
  engine::Ref<PlayerController> player;

 private:
  /// Asks for the switch's direction as a swipe would.
  void RequestGravity() const;
};

}  // namespace gameplay
