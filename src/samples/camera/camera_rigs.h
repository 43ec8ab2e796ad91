#pragma once
// Camera behaviours that act on their own: shadow range by height, a fixed offset from a target, looking about
// within limits, and a chase camera behind and above a target.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/quaternion.h"
#include "engine/core/transform.h"
#include "engine/graphics/light.h"

namespace samples {

/// The two virtual axes that MouseRotator looks about with.
inline constexpr const char* kLookHorizontalAxisName = "Look X";
inline constexpr const char* kLookVerticalAxisName = "Look Y";

/// Shortens the shadows' range, strengthens their bias and fades them out as the camera climbs: the near
/// settings at `lowAltitude` and below, the far ones at `highAltitude` and above.
class AdaptiveShadowDistance final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<AdaptiveShadowDistance>& type);
  void Start() override;
  void Update() override;

  engine::Ref<engine::Light> shadowLight;
  float lowAltitude = 10;
  float nearShadowRange = 80;
  float nearShadowBias = 1;
  float highAltitude = 1000;
  float farShadowRange = 10000;
  float farShadowBias = 0.1f;
  float settleTime = 1;  ///< Smoothing time of the height, seconds.
  float filteredHeight = 0;
  float heightRate = 0;  ///< The smoothing's velocity.
  float baseStrength = 1;
};

/// Keeps its object at a fixed offset from another.
class FollowOffset final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<FollowOffset>& type);
  void LateUpdate() override;

  engine::Ref<engine::Transform> followed;
  engine::Vector3 relativePosition{0, 7.5f, 0};
};

/// Turns its object about from where it started, within `lookLimits` (full ranges in degrees: x for pitch, y for
/// yaw), by the two look axes of the virtual input or by the mouse's place on the screen.
class MouseRotator final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MouseRotator>& type);
  void Start() override;
  void Update() override;

  engine::Vector2 lookLimits{70, 70};
  float turnRate = 10;  ///< Degrees per unit of axis per frame, when accumulating.
  float smoothing = 0.2f;
  bool mapVerticalToRange = true;  ///< The axis sets the pitch across the range instead of adding to it.
  bool mapHorizontalToRange = false;
  bool useLookAxes = true;    ///< False: the mouse's place on the screen sets both angles.
  engine::Vector3 aimAngles;  ///< Wanted pitch (x) and yaw (y).
  engine::Vector3 shownAngles;
  engine::Vector3 angleVelocity;
  engine::Quaternion baseRotation;
};

/// A chase camera: behind its target by `backDistance` along the camera's yaw, at its height plus `heightAbove`,
/// turning and climbing after it at the given dampings (0: never by itself).
class SmoothFollowCamera final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<SmoothFollowCamera>& type);
  void LateUpdate() override;

  engine::Ref<engine::Transform> followed;
  float backDistance = 10;
  float heightAbove = 5;
  float turnDamping = 0;
  float liftDamping = 0;
};

}  // namespace samples
