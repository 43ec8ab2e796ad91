/*
 * Drives UI input from a single frame hook that ticks whichever event system is at the front of a
 * shared list. Enabling appends a system to that list and disabling removes it, so the next one
 * takes over. A tick updates the modules, chooses one, switches to it if needed and lets it
 * process. Selection changes send the deselect before the select, behind a flag that refuses
 * nested changes. For pointer queries, the hits of the active raycasters are gathered into one
 * list and sorted by RaycastComparer.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/ui/events/base_input_module.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

namespace {
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

void InstallHook() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The current system is looked up each frame, so the one hook serves whichever system is in
  // front at that moment, and does nothing when there is none.
  World::Get().AddHook(FramePhase::UIEvents, [] {
    if (EventSystem* system = EventSystem::current()) system->Tick();
  });
}
}  // namespace

void EventSystem::Describe(TypeInfo<EventSystem>& type) {
  type.Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
      .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
      .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

EventSystem* EventSystem::current() {
  auto& systems = Systems();
  return systems.empty() ? nullptr : systems.front();
}

void EventSystem::SetCurrent(EventSystem* system) {
  auto& systems = Systems();
  if (!system) return;
  // Erased before the insert so that a system already in the list moves to the front and is not
  // listed twice.
  std::erase(systems, system);
  systems.insert(systems.begin(), system);
}

BaseInputModule* EventSystem::currentInputModule() const { return currentModule_.Get(); }

void EventSystem::OnEnable() {
  InstallHook();
  Systems().push_back(this);
  UpdateModules();
}

void EventSystem::OnDisable() {
  // The module gets its DeactivateModule call before the reference is cleared; otherwise it would
  // stop running without being told.
  if (BaseInputModule* m = currentModule_.Get()) World::Guard(*m, [m] { m->DeactivateModule(); });
  currentModule_ = nullptr;
  std::erase(Systems(), this);
}

void EventSystem::UpdateModules() {
  modules_.clear();
  for (BaseInputModule* m : GetComponents<BaseInputModule>()) modules_.emplace_back(m);
}

void EventSystem::ChangeModule(BaseInputModule* module) {
  // Staying on the same module must not deactivate and activate it again.
  if (currentModule_.Get() == module) return;
  if (BaseInputModule* old = currentModule_.Get()) World::Guard(*old, [old] { old->DeactivateModule(); });
  currentModule_ = module;
  if (module) World::Guard(*module, [module] { module->ActivateModule(); });
}

void EventSystem::Tick() {
  if (current() != this) return;
  for (const auto& m : modules_)
    if (BaseInputModule* module = m.Get()) World::Guard(*module, [module] { module->UpdateModule(); });
  BaseInputModule* chosen = nullptr;
  // The first module that passes all the tests wins, so the order of the components on the object
  // sets their priority.
  for (const auto& m : modules_) {
    BaseInputModule* module = m.Get();
    if (module && module->IsActive() && module->IsModuleSupported() && module->ShouldActivateModule()) {
      chosen = module;
      break;
    }
  }
  // The current module keeps running while it is still usable, even when it would not start now.
  BaseInputModule* running = currentModule_.Get();
  if (!chosen && running && running->IsActive() && running->IsModuleSupported()) chosen = running;
  if (chosen != running) ChangeModule(chosen);
  // Read again because ChangeModule may have replaced the module since `running` was taken; a
  // newly chosen module thus processes in the same frame it is activated.
  if (BaseInputModule* module = currentModule_.Get()) World::Guard(*module, [module] { module->Process(); });
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
  // A select or deselect handler that selects something itself would otherwise re-enter this
  // method halfway through the change.
  if (selecting_) {
    Debug::LogError("a selection was asked for while the selection was changing; it is ignored", DebugPath());
    return;
  }
  if (selected == selected_.Get()) return;
  selecting_ = true;
  ExecuteEvents::Execute(selected_.Get(), eventData, ExecuteEvents::deselectHandler);
  // Assigned between the two sends: deselect handlers still find the old object selected, select
  // handlers find the new one.
  selected_ = selected;
  ExecuteEvents::Execute(selected, eventData, ExecuteEvents::selectHandler);
  selecting_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  dummyData_.Reset();
  SetSelectedGameObject(selected, dummyData_);
}

bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module) {
    const Camera* ca = a.module->eventCamera();
    const Camera* cb = b.module->eventCamera();
    // Camera depth decides only when both raycasters have a camera. With an overlay on one side
    // the priorities below decide: an overlay canvas of sorting order 0 beats the INT_MIN that a
    // camera canvas reports.
    if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;  // the camera drawn last is on top
    const int sa = a.module->sortOrderPriority(), sb = b.module->sortOrderPriority();
    if (sa != sb) return sa > sb;
    const int ra = a.module->renderOrderPriority(), rb = b.module->renderOrderPriority();
    if (ra != rb) return ra > rb;
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depths count only under a shared root raycaster. There, depth 5 comes before depth 3; under
  // different roots the two numbers are skipped and distance decides.
  if (a.depth != b.depth && a.module->rootRaycaster() == b.module->rootRaycaster()) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  // The last tie-break keeps the order in which the raycasters appended their hits.
  return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results.clear();
  const auto& raycasters = BaseRaycaster::all();
  // Goes by index and reads the size each round, because a raycaster enabled during a Raycast call
  // grows this same list, which could invalidate iterators.
  for (size_t i = 0; i < raycasters.size(); ++i) {
    BaseRaycaster* r = raycasters[i];
    if (r->IsActive()) r->Raycast(eventData, results);
  }
  std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  BaseInputModule* module = currentModule_.Get();
  return module && module->IsPointerOverGameObject(pointerId);
}

}  // namespace engine::ui
