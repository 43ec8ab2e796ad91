/*
 * Caches the parent's CarrierBlock in Awake and passes solid block contacts on to its CountStack.
 * With no such parent contacts are ignored, and while hasLoad is false the first block is left to
 * the carrier's own trigger.
 */
#include "gameplay/devices/carrier_block_part.h"

#include "engine/assets/layer_mask.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/carrier_block.h"

namespace gameplay {

void CarrierBlockPart::Describe(engine::TypeInfo<CarrierBlockPart>& type) { (void)type; }

void CarrierBlockPart::Awake() {
  engine::Transform* parent = transform().parent();
  carrier = parent ? parent->GetComponent<CarrierBlock>() : nullptr;
}

void CarrierBlockPart::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (!collision.gameObject || !carrier) return;
  if (engine::LayerMask::LayerToName(collision.gameObject->layer()) == names::kBlockLayer && carrier->hasLoad)
    carrier->CountStack();
}

}  // namespace gameplay
