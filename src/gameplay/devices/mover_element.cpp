/*
 * Start fits the art and the plate to the device's length, and collisions then feed Catch, which
 * decides whether a block is on the face. A caught block is frozen while MoveRoutine slides it to
 * the point its edge anchor gives. It goes on colliding during the slide and stops once the slide
 * is over.
 */
#include "gameplay/devices/mover_element.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/physics2d/box_collider_2d.h"
#include "foundation/tweens/transform_tweens.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_block.h"

namespace gameplay {

void MoverElement::Start() {
  GravityAlignedObject::Start();
  if (edgeAnchorObject) edgeAnchor = edgeAnchorObject->GetComponent<OrientedEdgeAnchor>();
  if (edgeAnchor) edgeAnchor->SetDirection(upDirection);
  if (engine::Transform* parent = transform().parent())
    if (engine::Transform* source = parent->Find(kSizeSourceChild))
      sizeSource = source->GetComponent<engine::SpriteRenderer>();
  ownRenderer = GetComponent<engine::SpriteRenderer>();
  if (!ownRenderer || !sizeSource) return;
  ownRenderer->size = sizeSource->size;
  // The plate was drawn for one cell: it runs the whole length too.
  if (auto* plate = GetComponent<engine::BoxCollider2D>()) {
    // Both size and offset grow by the length: a plate 1 wide at offset 0.5 becomes 3 wide at 1.5
    // on art 3 long.
    const float w = ownRenderer->size.x;
    plate->SetSize({plate->size().x * w, plate->size().y});
    plate->SetOffset({plate->offset().x * w, plate->offset().y});
  }
}

void MoverElement::OnCollisionEnter2D(engine::Collision2D& collision) { Catch(collision); }

void MoverElement::OnCollisionStay2D(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject.Get();
  GravityBlock* block = other ? other->GetComponent<GravityBlock>() : nullptr;
  // A block refused on entry, for instance with only one contact point, gets another chance here.
  // The isFrozen test keeps a caught block from starting a new slide on each stay.
  if (block && !block->isFrozen) Catch(collision);
}

void MoverElement::Catch(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject.Get();
  if (!edgeAnchor || !other || other->name().find(names::kBlockNameMarker) == std::string::npos ||
      collision.contactCount() < 2)
    return;
  GravityBlock* block = other->GetComponent<GravityBlock>();
  if (!block) return;
  // The touching point is taken as the middle of the first two contacts, which is why fewer than
  // two are refused above.
  const engine::Vector2 a = collision.GetContact(0).point, b = collision.GetContact(1).point;
  const engine::Vector2 mid = (a + b) * 0.5f;
  const engine::Vector3 local = transform().InverseTransformPoint({mid.x, mid.y, 0});
  // Only a block on the face is caught: one that brushes the plate's end or a corner of it as it
  // goes past would otherwise be pulled sideways into the cell beside it.
  const float length = ownRenderer ? ownRenderer->size.x : 1.0f;
  // In local space the face lies at y 0 and runs along x from 0. With length 3, a middle at x 0.05
  // to 2.95 and y -0.02 or higher is accepted.
  if (local.y < -kFaceSkin || local.x < kEndSkin || local.x > length - kEndSkin) return;
  const engine::Vector3 target = edgeAnchor->ComputeEdgePoint(local.x, local.y);
  block->SetCollideWhileFrozen(true);
  StartCoroutine(MoveRoutine(other, target.x, target.y, target.z, kCatchSeconds));
  block->Freeze();
  // The target was already copied out, so resetting the anchor does not disturb the slide.
  edgeAnchor->ResetPoint();
}

engine::Coroutine MoverElement::MoveRoutine(engine::Ref<engine::GameObject> blockObject, float x, float y, float z,
                                            float duration) {
  engine::Ref<foundation::TweenPosition> tween = &foundation::TweenExtensions::MoveTo(
      blockObject->transform(), &foundation::Easing::EaseOutQuad, x, y, z, duration);
  while (tween) co_await engine::NextFrame();
  // The block may have been destroyed during the slide, so the reference is tested again before
  // use.
  if (!blockObject) co_return;
  if (GravityBlock* block = blockObject->GetComponent<GravityBlock>()) block->SetCollideWhileFrozen(false);
}

}  // namespace gameplay
