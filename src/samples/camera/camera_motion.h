#pragma once
// Helpers for a camera controller that owns them: it supplies the camera, the speeds and the timing, and runs
// their routines as its coroutines. Nothing in the samples makes or calls them by itself.
#include "engine/animation/animation_curve.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"

namespace samples {

/// Aims a camera at whatever lies straight ahead of the object it rides on.
class LookAtHitFocus {
 public:
  /// Rays for the focus reach this far.
  static constexpr float kFocusRange = 100;

  LookAtHitFocus(engine::Camera* camera, engine::Transform* anchor, engine::Vector3 offset)
      : controlledCamera(camera), anchor(anchor), cameraOffset(offset) {}

  void UseCamera(engine::Camera* camera) { controlledCamera = camera; }
  void UseAnchor(engine::Transform* newAnchor) { anchor = newAnchor; }
  /// Casts from the camera's place on the anchor along the anchor's forward; keeps the point hit.
  void FindFocus();
  /// Turns the camera to the last point found, if there was one.
  void LookAtFocus();

  engine::Ref<engine::Camera> controlledCamera;
  engine::Vector3 focusPoint;
  engine::Ref<engine::Transform> anchor;
  engine::Vector3 cameraOffset;
  bool hasFocus = false;
};

/// A head bob that follows one curve sideways and, faster if asked, up and down.
class CurveHeadBob {
 public:
  CurveHeadBob();

  /// Takes the camera's local position as the rest position. A step length of 0 or less holds the bob still.
  void Attach(const engine::Camera& camera, float stepLength);
  /// Called once a frame: the bobbed local position (z 0) for this frame, then advances by speed × frame time.
  engine::Vector3 Advance(float speed);

  float swayAmplitude = 0.33f;
  float liftAmplitude = 0.33f;
  engine::AnimationCurve shapeCurve;   ///< One cycle of the bob.
  float liftRateFactor = 1;            ///< How much faster the vertical cycle runs.
  float swayPhase = 0, liftPhase = 0;  ///< In curve time.
  float stepLength = 0;
  engine::Vector3 restPosition;
  float curveDuration = 0;  ///< The time of the curve's last key.
};

/// An offset that rises to a peak and falls back over two half cycles, stepped with the physics.
class LerpBob {
 public:
  float Displacement() const { return displacement; }
  /// A new cycle for the owner to run as a coroutine.
  engine::Coroutine MakeCycle();

  float halfCycleTime = 0;  ///< Seconds.
  float peakOffset = 0;
  float displacement = 0;
};

/// Widens a camera's field of view along a curve and brings it back. A kick that starts part-way (the view is
/// already partly widened) goes on from there: that fraction of the kick stands for the same fraction of the rise
/// or fall time.
class FovKick {
 public:
  /// Checks, then takes the camera and its field of view at rest; throws std::invalid_argument (and keeps nothing)
  /// without a camera or a curve.
  void Attach(engine::Camera* camera);
  void Validate(const engine::Camera* camera) const;
  void UseCamera(engine::Camera* camera) { controlledCamera = camera; }
  engine::Coroutine Rise();
  engine::Coroutine Fall();

  engine::Ref<engine::Camera> controlledCamera;
  float restFov = 0;
  float kickAmount = 3;  ///< Degrees added at the top of the kick.
  float riseTime = 1;    ///< Seconds.
  float fallTime = 1;
  engine::AnimationCurve kickCurve;  ///< Over 0..1; the owner must supply it: without keys it counts as missing.

 private:
  /// How far into the kick the view stands now, 0..1 of the kick (0 when there is no kick to measure by).
  float KickFraction() const;
};

}  // namespace samples
