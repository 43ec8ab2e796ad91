/*
 * Contacts with the tube's trigger become drives on gravity blocks. Start copies the way, speed
 * and length of the pad beside it, and the trigger callbacks work from those values. Entry drives
 * a block at once, a stay drives a grounded block that has no drive, and exit ends the drive.
 * Entry and stay both need gravity to match the pad's down direction and the block's middle to lie
 * over the belt.
 */
#include "gameplay/devices/gravity_tube.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/devices/gravity_pad.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

using engine::Vector2;

void GravityTube::Describe(engine::TypeInfo<GravityTube>& type) { type.Field("stateName", &GravityTube::stateName); }

void GravityTube::Start() {
  engine::Transform* parent = transform().parent();
  engine::Transform* padChild = parent ? parent->Find(names::kConveyorPadChild) : nullptr;
  pad = padChild ? padChild->GetComponent<GravityPad>() : nullptr;
  beltDirection = pad->beltDirection;
  tubeSpeed = pad->beltSpeed * kSpeedFactor;
  auto* own = GetComponent<engine::SpriteRenderer>();
  if (auto* padArt = padChild->GetComponent<engine::SpriteRenderer>(); own && padArt) own->size = padArt->size;
  // A long belt drives blocks along its whole length.
  auto* trigger = GetComponent<engine::BoxCollider2D>();
  // The offset is half the length, so the box starts at the object's origin: art 4 wide gives a
  // box 4 wide centred at 2. Art no wider than 1 leaves the box as it was.
  if (own && trigger && own->size.x > 1) {
    trigger->SetSize({own->size.x, trigger->size().y});
    trigger->SetOffset({own->size.x * 0.5f, trigger->offset().y});
  }
  // Any way but -1 takes the forward suffix. It is appended in place, so running Start twice would
  // add it twice.
  stateName += beltDirection != -1 ? names::kTubeForwardSuffix : names::kTubeBackwardSuffix;
  if (auto* animator = GetComponent<engine::Animator>()) {
    if (stateName.find(names::kTubeJointState) != std::string::npos) animator->SetEnabled(false);
    animator->Play(stateName);
  }
}

GravityBlock* GravityTube::BlockOf(engine::Collider2D& other) {
  // The marker is looked for in the name of the collider's own object, even when the block itself
  // is then found through the attached body.
  if (other.gameObject().name().find(names::kBlockNameMarker) == std::string::npos) return nullptr;
  if (auto* block = other.GetComponent<GravityBlock>()) return block;
  engine::Rigidbody2D* body = other.attachedRigidbody();
  return body ? body->GetComponent<GravityBlock>() : nullptr;
}

void GravityTube::Drive(GravityBlock& block) {
  // The sign of the way picks the side along the tube's own right axis: a belt speed of 2 with way
  // -1 gives 2.7 units per second against it.
  const engine::Vector3 right = transform().right();
  const Vector2 v = Vector2(right.x, right.y) * static_cast<float>(beltDirection) * tubeSpeed;
  block.SetDrive(GravityDirection::IsVertical(pad->downDirection) ? 1 : 0, v);
}

void GravityTube::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!pad || LevelManager::Instance()->gravity != pad->downDirection) return;
  if (GravityBlock* block = BlockOf(other); block && Carries(other)) Drive(*block);
}

void GravityTube::OnTriggerStay2D(engine::Collider2D& other) {
  if (!pad || LevelManager::Instance()->gravity != pad->downDirection) return;
  // Testing isDriven first means a block already under way is not given its drive again on every
  // stay.
  if (GravityBlock* block = BlockOf(other); block && !block->isDriven && block->IsGrounded() && Carries(other))
    Drive(*block);
}

bool GravityTube::Carries(engine::Collider2D& other) const {
  // A block that has just ridden off the end still overlaps the belt while the grid pulls it onto
  // the cell past it; only one whose middle is over the belt is driven again.
  const auto* trigger = GetComponent<engine::BoxCollider2D>();
  // With no box to measure against, any block that touches counts as over the belt.
  if (!trigger) return true;
  const engine::Bounds belt = trigger->bounds();
  const engine::Vector3 middle = other.bounds().center;
  // Vertical gravity means a belt along x, so only x is compared, ends included: a belt from 3 to
  // 7 carries a middle at 7 but not at 7.1.
  if (GravityDirection::IsVertical(pad->downDirection)) return middle.x >= belt.min().x && middle.x <= belt.max().x;
  return middle.y >= belt.min().y && middle.y <= belt.max().y;
}

void GravityTube::OnTriggerExit2D(engine::Collider2D& other) {
  // Gravity is not tested here, so a block that leaves after a turn still loses its drive.
  if (GravityBlock* block = BlockOf(other); block && block->isDriven) block->ClearDrive();
}

}  // namespace gameplay
