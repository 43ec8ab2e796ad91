/*
 * Turns a list of steps into independent delayed actions. Every delay counts from the same
 * StartSchedule call, so list order does not sequence them: a step with delay 1 listed after one
 * with delay 5 still acts first. Destroy hands its delay to the engine, while the other actions
 * each wait in a coroutine of their own.
 */
#include "samples/actions/timed_activator.h"

#include "engine/assets/scene_manager.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace samples {

void TimedActivator::Describe(engine::TypeInfo<TimedActivator>& type) {
  type.Field("stepList", &TimedActivator::stepList).Method("StartSchedule", &TimedActivator::StartSchedule);
}

void TimedActivator::StartSchedule() {
  for (const Step& step : stepList.steps) {
    switch (step.action) {
      case StepAction::Activate:
        StartCoroutine(ActivateAfterDelay(step));
        break;
      case StepAction::Deactivate:
        StartCoroutine(DeactivateAfterDelay(step));
        break;
      case StepAction::Destroy:
        engine::Destroy(step.target.Get(), step.delay);
        break;
      case StepAction::ReloadScene:
        StartCoroutine(ReloadAfterDelay(step));
        break;
    }
  }
}

// The step is taken by value, so the coroutine keeps its own copy across the wait instead of a
// reference into stepList.
engine::Coroutine TimedActivator::ActivateAfterDelay(Step step) {
  co_await engine::WaitForSeconds(step.delay);
  step.target->SetActive(true);
}

engine::Coroutine TimedActivator::DeactivateAfterDelay(Step step) {
  co_await engine::WaitForSeconds(step.delay);
  step.target->SetActive(false);
}

engine::Coroutine TimedActivator::ReloadAfterDelay(Step step) {
  co_await engine::WaitForSeconds(step.delay);
  engine::SceneManager::LoadScene(engine::SceneManager::GetSceneAt(0).name());
}

}  // namespace samples
