/*
 * Splits control over two clocks: PlatformerInput2D gathers a jump press in each frame and hands
 * it, with the axis and the crouch key, to PlatformerMover2D::Drive once per physics step. The
 * mover tests for ground in its own physics step, and Drive acts on that result. The animator is
 * more than an output here, since Drive reads the crouch and ground parameters back as state.
 */
#include "samples/platformer/platformer_character.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "samples/input/virtual_input_manager.h"

namespace samples {

// ---- PlatformerMover2D ----

void PlatformerMover2D::Describe(engine::TypeInfo<PlatformerMover2D>& type) {
  type.Field("runSpeed", &PlatformerMover2D::runSpeed)
      .Field("jumpImpulse", &PlatformerMover2D::jumpImpulse)
      .Field("crouchFactor", &PlatformerMover2D::crouchFactor)
      .Field("steerInAir", &PlatformerMover2D::steerInAir)
      .Field("groundLayers", &PlatformerMover2D::groundLayers);
}

void PlatformerMover2D::Awake() {
  feetProbe = transform().Find(kFeetProbeChildName);
  headProbe = transform().Find(kHeadProbeChildName);
  animator = GetComponent<engine::Animator>();
  body = GetComponent<engine::Rigidbody2D>();
}

void PlatformerMover2D::FixedUpdate() {
  onGround = false;
  const engine::Vector3 feet = feetProbe->position();
  for (const engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll({feet.x, feet.y}, kFeetProbeRadius, groundLayers)) {
    // The probe circle can overlap the character's own collider, which must not count as ground,
    // or it could jump in mid-air.
    if (&collider->gameObject() != &gameObject()) onGround = true;
  }
  animator->SetBool(kGroundParam, onGround);
  animator->SetFloat(kVerticalSpeedParam, body->velocity().y);
}

void PlatformerMover2D::Drive(float move, bool crouch, bool jump) {
  // The ceiling is tested only when already crouched, so a low ceiling keeps a crouch going but
  // never starts one.
  if (!crouch && animator->GetBool(kCrouchParam)) {
    const engine::Vector3 head = headProbe->position();
    if (engine::Physics2D::OverlapCircle({head.x, head.y}, kHeadProbeRadius, groundLayers) != nullptr) crouch = true;
  }
  animator->SetBool(kCrouchParam, crouch);
  if (onGround || steerInAir) {
    // Scaled before the animator is told, so the animation slows too: full input at the defaults
    // gives 0.36 as Speed and 3.6 units per second.
    if (crouch) move *= crouchFactor;
    animator->SetFloat(kSpeedParam, std::fabs(move));
    // The vertical speed is passed through unchanged, so that steering doesn't cancel a fall or a
    // jump.
    body->SetVelocity({move * runSpeed, body->velocity().y});
    if (move > 0 && !facesRight)
      TurnAround();
    else if (move < 0 && facesRight)
      TurnAround();
  }
  if (onGround && jump && animator->GetBool(kGroundParam)) {
    // Cleared at once rather than at the next ground test, so a second call before then can't add
    // the impulse again.
    onGround = false;
    animator->SetBool(kGroundParam, false);
    body->AddForce({0, jumpImpulse});
  }
}

void PlatformerMover2D::TurnAround() {
  facesRight = !facesRight;
  engine::Vector3 scale = transform().localScale();
  scale.x = -scale.x;
  transform().SetLocalScale(scale);
}

// ---- PlatformerInput2D ----

void PlatformerInput2D::Describe(engine::TypeInfo<PlatformerInput2D>& type) { (void)type; }

void PlatformerInput2D::Awake() { character = GetComponent<PlatformerMover2D>(); }

void PlatformerInput2D::Update() {
  // Several frames may pass between physics steps; without the test, a later frame would overwrite
  // the press with false.
  if (!jumpRequested) jumpRequested = VirtualInputManager::WasButtonPressed(kJumpButtonName);
}

void PlatformerInput2D::FixedUpdate() {
  const bool crouch = engine::Input::GetKey(engine::KeyCode::LeftControl);
  const float h = VirtualInputManager::GetAxis(kHorizontalAxisName);
  character->Drive(h, crouch, jumpRequested);
  // Cleared even if Drive did not jump, so a press used up in the air is dropped and not saved for
  // the landing.
  jumpRequested = false;
}

}  // namespace samples
