#pragma once
// A list of things to do a while after the scene starts: activate, deactivate or destroy an object, or reload
// the scene.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace samples {

class TimedActivator final : public engine::Behaviour {
 public:
  enum class StepAction { Activate = 0, Deactivate = 1, Destroy = 2, ReloadScene = 3 };

  struct Step {
    static void Describe(engine::RecordInfo<Step>& record) {
      record.Field("target", &Step::target).Field("action", &Step::action).Field("delay", &Step::delay);
    }
    engine::Ref<engine::GameObject> target;
    StepAction action = StepAction::Activate;
    float delay = 0;  ///< Seconds of game time after start-up.
  };

  struct StepList {
    static void Describe(engine::RecordInfo<StepList>& record) { record.Field("steps", &StepList::steps); }
    std::vector<Step> steps;
  };

  static void Describe(engine::TypeInfo<TimedActivator>& type);

  void Start() override { StartSchedule(); }
  /// Schedules every step once, in list order.
  void StartSchedule();
  engine::Coroutine ActivateAfterDelay(Step step);
  engine::Coroutine DeactivateAfterDelay(Step step);
  /// Loads the first loaded scene again by name: the current scene, not the boot scene.
  engine::Coroutine ReloadAfterDelay(Step step);

  StepList stepList;
};

}  // namespace samples
