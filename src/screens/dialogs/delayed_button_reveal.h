#pragma once
// Makes its button interactable and reveals an object a moment (of game time) after it starts.
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"

namespace screens {

class DelayedButtonReveal final : public engine::Behaviour {
 public:
  static constexpr float kDelay = 1.5f;  ///< Seconds of scaled game time.

  static void Describe(engine::TypeInfo<DelayedButtonReveal>& type) {
    type.Field("revealObject", &DelayedButtonReveal::revealObject);
  }

  void Start() override;
  engine::Coroutine RevealRoutine();

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::GameObject> revealObject;
};

}  // namespace screens
