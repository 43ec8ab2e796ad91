#pragma once
// Does one thing to a target when something enters its trigger (or when called): broadcasts a message, swaps the
// target for a clone of another object, activates, enables, animates or deactivates it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace samples {

enum class TriggerActionKind { Broadcast = 0, Replace = 1, Activate = 2, Enable = 3, Animate = 4, Deactivate = 5 };

class TriggerAction final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TriggerAction>& type);

  /// Counts the trigger down and, when it is due, acts.
  void PerformAction();
  void OnTriggerEnter2D(engine::Collider2D&) override { PerformAction(); }

  /// The message that the broadcast sends; some component of the target or its children must have it.
  static constexpr const char* kBroadcastMessage = "OnActionTriggered";

  TriggerActionKind action = TriggerActionKind::Activate;
  engine::Ref<engine::Object> target;  ///< A game object or a behaviour; none means this object.
  engine::Ref<engine::Object> source;  ///< What Replace clones.
  int triggerCount = 1;                ///< Triggers left before it acts; counts down on every trigger.
  bool repeatTrigger = false;          ///< Act on every trigger, whatever the count.
};

}  // namespace samples
