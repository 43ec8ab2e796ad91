#pragma once
// Cameras for the platformer and its restart: one that follows with a look-ahead in the direction of motion, one
// that follows the tagged player only once it leaves a margin, within bounds, and a trigger that restarts the
// scene when the player enters it.
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

namespace samples {

class LookAheadFollow2D final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LookAheadFollow2D>& type);
  void Start() override;
  void Update() override;

  engine::Ref<engine::Transform> followed;
  float smoothTime = 1;            ///< Seconds.
  float leadFactor = 3;            ///< Look-ahead distance along x.
  float leadReturnSpeed = 0.5f;    ///< Units per second at which the look-ahead shrinks back.
  float leadMoveThreshold = 0.1f;  ///< x movement a frame above which the look-ahead is set.
  float depthOffset = 0;           ///< The camera's z offset from the followed object at start.
  engine::Vector3 previousTargetPosition;
  engine::Vector3 dampVelocity;
  engine::Vector3 leadPosition;
};

class MarginFollow2D final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MarginFollow2D>& type);
  void Awake() override;
  void Update() override { FollowPlayer(); }

  bool BeyondSlackX() const;
  bool BeyondSlackY() const;
  void FollowPlayer();

  float slackX = 1;
  float slackY = 1;
  float catchUpX = 8;  ///< Per second.
  float catchUpY = 8;
  engine::Vector2 maxBounds;
  engine::Vector2 minBounds;
  engine::Ref<engine::Transform> player;  ///< Found by the player tag.
};

class RestartOnPlayerTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<RestartOnPlayerTrigger>& type) { (void)type; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace samples
