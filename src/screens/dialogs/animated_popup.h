#pragma once
// Fires one trigger on each of its animators in turn, a tenth of a real second apart, each time it
// is enabled.
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "engine/core/type_info.h"

namespace screens {

class AnimatedPopup final : public engine::Behaviour {
 public:
  static constexpr std::string_view kTrigger = "Pop";
  static constexpr std::string_view kTriggerRoutine = "TriggerRoutine";
  static constexpr float kStepTime = 0.1f;  ///< Real seconds between two animators.

  static void Describe(engine::TypeInfo<AnimatedPopup>& type);

  void OnEnable() override { StartCoroutine(kTriggerRoutine); }
  engine::Coroutine TriggerRoutine();

  engine::List<engine::Ref<engine::Animator>> animators;
};

}  // namespace screens
