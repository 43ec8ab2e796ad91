/*
 * Maps the mouse position to -1..1 on each screen axis, eases a stored pointer towards it every
 * frame, and turns the object by angles proportional to that pointer. Start has to run before
 * Update, since it stores the transform and the rest rotation that each frame's tilt is applied
 * to.
 */
#include "ui_graphics/motion/pointer_tilt_effect.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Vector2;

namespace {
/// Share of the way to the pointer covered in a second.
constexpr float kFollowRate = 5;
}  // namespace

void PointerTiltEffect::Describe(engine::TypeInfo<PointerTiltEffect>& type) {
  type.Field("tiltRange", &PointerTiltEffect::tiltRange);
}

void PointerTiltEffect::Start() {
  cachedTransform_ = &transform();
  restRotation_ = cachedTransform_->localRotation();
}

void PointerTiltEffect::Update() {
  const float halfWidth = static_cast<float>(engine::Screen::width()) * 0.5f;
  const float halfHeight = static_cast<float>(engine::Screen::height()) * 0.5f;
  const engine::Vector3 mouse = engine::Input::mousePosition();
  // On a screen 1920 wide, x = 1440 gives (1440 - 960) / 960 = 0.5. A pointer outside the window
  // is held to the edge value.
  const Vector2 target(Mathf::Clamp((mouse.x - halfWidth) / halfWidth, -1.0f, 1.0f),
                       Mathf::Clamp((mouse.y - halfHeight) / halfHeight, -1.0f, 1.0f));
  smoothedPointer = Vector2::Lerp(smoothedPointer, target, engine::Time::deltaTime() * kFollowRate);
  // Built from the rest rotation, not the current one, so that tilts do not add up from frame to
  // frame.
  cachedTransform_->SetLocalRotation(
      restRotation_ * engine::Quaternion::Euler(-smoothedPointer.y * tiltRange.y, smoothedPointer.x * tiltRange.x, 0));
}

}  // namespace ui_graphics
