/*
 * Counts calls and, on a due one, resolves the target to a game object and applies the configured
 * action to it.
 */
#include "samples/actions/trigger_action.h"

#include <limits>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace samples {

void TriggerAction::Describe(engine::TypeInfo<TriggerAction>& type) {
  type.Field("action", &TriggerAction::action)
      .Field("target", &TriggerAction::target)
      .Field("source", &TriggerAction::source)
      .Field("triggerCount", &TriggerAction::triggerCount)
      .Field("repeatTrigger", &TriggerAction::repeatTrigger)
      .Method("PerformAction", &TriggerAction::PerformAction);
}

void TriggerAction::PerformAction() {
  // Stopping at the lowest int avoids signed overflow, which is undefined.
  if (triggerCount > std::numeric_limits<int>::min()) --triggerCount;
  // Without repeatTrigger only the call that brings the count to exactly 0 acts: from 3, the third
  // call acts and the fourth, at -1, does not. A count that starts at 0 or below never acts.
  if (triggerCount != 0 && !repeatTrigger) return;

  engine::Object* chosen = target ? target.Get() : &gameObject();
  engine::GameObject* object = dynamic_cast<engine::GameObject*>(chosen);
  engine::Behaviour* behaviour = dynamic_cast<engine::Behaviour*>(chosen);
  // A behaviour stands for its game object here, but is also kept for Enable, which needs the
  // behaviour itself.
  if (behaviour) object = &behaviour->gameObject();
  if (!object) return;  // a transform or another kind of component gives nothing to act on

  switch (action) {
    case TriggerActionKind::Broadcast:
      object->BroadcastMessage(kBroadcastMessage, {}, engine::SendMessageOptions::RequireReceiver);
      break;
    case TriggerActionKind::Replace: {
      const engine::GameObject* original = dynamic_cast<engine::GameObject*>(source.Get());
      if (auto* component = dynamic_cast<engine::Component*>(source.Get())) original = &component->gameObject();
      // With nothing to clone, the target is left in place.
      if (!original) break;
      // The clone takes the target's world pose, so it is made before the target is destroyed.
      engine::Instantiate(*original, object->transform().position(), object->transform().rotation());
      engine::Destroy(*object);
      break;
    }
    case TriggerActionKind::Activate:
      object->SetActive(true);
      break;
    case TriggerActionKind::Deactivate:
      object->SetActive(false);
      break;
    case TriggerActionKind::Enable:
      // A plain game object has no enabled state to set, so Enable does nothing for it, nor for
      // the default target.
      if (behaviour) behaviour->SetEnabled(true);
      break;
    case TriggerActionKind::Animate: {
      auto* animation = object->GetComponent<engine::Animation>();
      if (!animation) throw engine::NullReferenceError("the target has no Animation to play");
      animation->Play();
      break;
    }
  }
}

}  // namespace samples
