#include "samples/camera/camera_rigs.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "samples/input/virtual_input_manager.h"

namespace samples {

using engine::Vector3;
using engine::Mathf::Lerp;

// ---- AdaptiveShadowDistance ----

void AdaptiveShadowDistance::Describe(engine::TypeInfo<AdaptiveShadowDistance>& type) {
  type.Field("shadowLight", &AdaptiveShadowDistance::shadowLight)
      .Field("lowAltitude", &AdaptiveShadowDistance::lowAltitude)
      .Field("nearShadowRange", &AdaptiveShadowDistance::nearShadowRange)
      .Field("nearShadowBias", &AdaptiveShadowDistance::nearShadowBias)
      .Field("highAltitude", &AdaptiveShadowDistance::highAltitude)
      .Field("farShadowRange", &AdaptiveShadowDistance::farShadowRange)
      .Field("farShadowBias", &AdaptiveShadowDistance::farShadowBias)
      .Field("settleTime", &AdaptiveShadowDistance::settleTime);
}

void AdaptiveShadowDistance::Start() { baseStrength = shadowLight->shadowStrength; }

void AdaptiveShadowDistance::Update() {
  float height = transform().position().y;
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) throw engine::NullReferenceError("AdaptiveShadowDistance: there is no main camera");
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(camera->transform().position(), Vector3::down(), hit)) height = hit.distance;
  if (std::fabs(height - filteredHeight) > 1)
    filteredHeight = engine::Mathf::SmoothDamp(filteredHeight, height, heightRate, settleTime);
  const float t = engine::Mathf::InverseLerp(lowAltitude, highAltitude, filteredHeight);
  engine::QualitySettings::SetShadowDistance(Lerp(nearShadowRange, farShadowRange, t));
  engine::Light& light = *shadowLight;
  light.shadowBias = Lerp(nearShadowBias, farShadowBias, 1 - (1 - t) * (1 - t));
  light.shadowStrength = Lerp(baseStrength, 0, t);
}

// ---- FollowOffset ----

void FollowOffset::Describe(engine::TypeInfo<FollowOffset>& type) {
  type.Field("followed", &FollowOffset::followed).Field("relativePosition", &FollowOffset::relativePosition);
}

void FollowOffset::LateUpdate() { transform().SetPosition(followed->position() + relativePosition); }

// ---- MouseRotator ----

void MouseRotator::Describe(engine::TypeInfo<MouseRotator>& type) {
  type.Field("lookLimits", &MouseRotator::lookLimits)
      .Field("turnRate", &MouseRotator::turnRate)
      .Field("smoothing", &MouseRotator::smoothing)
      .Field("mapVerticalToRange", &MouseRotator::mapVerticalToRange)
      .Field("mapHorizontalToRange", &MouseRotator::mapHorizontalToRange)
      .Field("useLookAxes", &MouseRotator::useLookAxes);
}

void MouseRotator::Start() { baseRotation = transform().localRotation(); }

void MouseRotator::Update() {
  transform().SetLocalRotation(baseRotation);
  const float pitchHalf = lookLimits.x * 0.5f, yawHalf = lookLimits.y * 0.5f;
  if (useLookAxes) {
    const float h = VirtualInputManager::GetAxis(kLookHorizontalAxisName);
    const float v = VirtualInputManager::GetAxis(kLookVerticalAxisName);
    // Keep the angles within a turn of zero, moving the shown ones with them so the smoothing does not spin.
    if (aimAngles.y > 180) {
      aimAngles.y -= 360;
      shownAngles.y -= 360;
    }
    if (aimAngles.x > 180) {
      aimAngles.x -= 360;
      shownAngles.x -= 360;
    }
    if (aimAngles.y < -180) {
      aimAngles.y += 360;
      shownAngles.y += 360;
    }
    if (aimAngles.x < -180) {
      aimAngles.x += 360;
      shownAngles.x += 360;
    }
    aimAngles.y = mapHorizontalToRange ? Lerp(-yawHalf, yawHalf, h * 0.5f + 0.5f) : aimAngles.y + h * turnRate;
    aimAngles.x = mapVerticalToRange ? Lerp(-pitchHalf, pitchHalf, v * 0.5f + 0.5f) : aimAngles.x + v * turnRate;
    aimAngles.y = engine::Mathf::Clamp(aimAngles.y, -yawHalf, yawHalf);
    aimAngles.x = engine::Mathf::Clamp(aimAngles.x, -pitchHalf, pitchHalf);
  } else {
    const Vector3 mouse = engine::Input::mousePosition();
    aimAngles.y = Lerp(-yawHalf, yawHalf, mouse.x / static_cast<float>(engine::Screen::width()));
    aimAngles.x = Lerp(-pitchHalf, pitchHalf, mouse.y / static_cast<float>(engine::Screen::height()));
  }
  shownAngles = Vector3::SmoothDamp(shownAngles, aimAngles, angleVelocity, smoothing);
  transform().SetLocalRotation(baseRotation * engine::Quaternion::Euler(-shownAngles.x, shownAngles.y, 0));
}

// ---- SmoothFollowCamera ----

void SmoothFollowCamera::Describe(engine::TypeInfo<SmoothFollowCamera>& type) {
  type.Field("followed", &SmoothFollowCamera::followed)
      .Field("backDistance", &SmoothFollowCamera::backDistance)
      .Field("heightAbove", &SmoothFollowCamera::heightAbove)
      .Field("turnDamping", &SmoothFollowCamera::turnDamping)
      .Field("liftDamping", &SmoothFollowCamera::liftDamping);
}

void SmoothFollowCamera::LateUpdate() {
  const engine::Transform* target = followed.Get();
  if (target == nullptr) return;
  const float dt = engine::Time::deltaTime();
  const float wantedYaw = target->eulerAngles().y;
  const float wantedHeight = target->position().y + heightAbove;
  const float yaw = engine::Mathf::LerpAngle(transform().eulerAngles().y, wantedYaw, turnDamping * dt);
  const float height = Lerp(transform().position().y, wantedHeight, liftDamping * dt);
  Vector3 place = target->position() - (engine::Quaternion::Euler(0, yaw, 0) * Vector3::forward()) * backDistance;
  place.y = height;
  transform().SetPosition(place);
  transform().LookAt(target->position());
}

}  // namespace samples
