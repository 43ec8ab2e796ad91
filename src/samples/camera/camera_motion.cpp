#include "samples/camera/camera_motion.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/physics3d/physics.h"

namespace samples {

using engine::Vector3;

void LookAtHitFocus::FindFocus() {
  const engine::Transform& on = *anchor;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(on.position() + cameraOffset, on.forward(), hit, kFocusRange)) {
    focusPoint = hit.point;
    hasFocus = true;
  } else {
    hasFocus = false;
  }
}

void LookAtHitFocus::LookAtFocus() {
  if (hasFocus) controlledCamera->transform().LookAt(focusPoint);
}

CurveHeadBob::CurveHeadBob()
    : shapeCurve(std::vector<engine::Keyframe>{{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}}) {}

void CurveHeadBob::Attach(const engine::Camera& camera, float length) {
  stepLength = length;
  restPosition = camera.transform().localPosition();
  curveDuration = shapeCurve.endTime();
}

Vector3 CurveHeadBob::Advance(float speed) {
  const float x = restPosition.x + shapeCurve.Evaluate(swayPhase) * swayAmplitude;
  const float y = restPosition.y + shapeCurve.Evaluate(liftPhase) * liftAmplitude;
  if (stepLength > 0) {
    const float advance = engine::Time::deltaTime() * speed / stepLength;
    swayPhase += advance;
    liftPhase += advance * liftRateFactor;
  }
  if (swayPhase > curveDuration) swayPhase -= curveDuration;
  if (liftPhase > curveDuration) liftPhase -= curveDuration;
  return {x, y, 0};
}

engine::Coroutine LerpBob::MakeCycle() {
  float t = 0;
  while (t < halfCycleTime) {
    displacement = engine::Mathf::Lerp(0, peakOffset, t / halfCycleTime);
    t += engine::Time::deltaTime();
    co_await engine::WaitForFixedUpdate();
  }
  t = 0;
  while (t < halfCycleTime) {
    displacement = engine::Mathf::Lerp(peakOffset, 0, t / halfCycleTime);
    t += engine::Time::deltaTime();
    co_await engine::WaitForFixedUpdate();
  }
  displacement = 0;
}

void FovKick::Validate(const engine::Camera* camera) const {
  if (camera == nullptr) throw std::invalid_argument("FovKick: a camera to kick is needed");
  if (kickCurve.empty()) throw std::invalid_argument("FovKick: the kick's curve has to be given before it is attached");
}

void FovKick::Attach(engine::Camera* camera) {
  Validate(camera);
  controlledCamera = camera;
  restFov = camera->fieldOfView;
}

float FovKick::KickFraction() const {
  if (kickAmount == 0) return 0;
  const float fraction = std::fabs((controlledCamera->fieldOfView - restFov) / kickAmount);
  return std::isfinite(fraction) ? fraction : 0;
}

engine::Coroutine FovKick::Rise() {
  float t = KickFraction() * riseTime;
  while (t < riseTime) {
    controlledCamera->fieldOfView = restFov + kickCurve.Evaluate(t / riseTime) * kickAmount;
    t += engine::Time::deltaTime();
    co_await engine::WaitForEndOfFrame();
  }
}

engine::Coroutine FovKick::Fall() {
  float t = KickFraction() * fallTime;
  while (t > 0) {
    controlledCamera->fieldOfView = restFov + kickCurve.Evaluate(t / fallTime) * kickAmount;
    t -= engine::Time::deltaTime();
    co_await engine::WaitForEndOfFrame();
  }
  controlledCamera->fieldOfView = restFov;
}

}  // namespace samples
