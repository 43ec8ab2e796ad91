/*
 * Gives each finger a trail object of its own, kept in trails under the finger's id. Update walks
 * the current touches: one that begins creates a trail, one that moves drags it, and one that ends
 * or rests on the UI lets it go. Creating and dragging need the level to be in PlayingState.
 * SpawnTrail takes the prefab from the shared instance_ that Awake sets, and RemoveTrail delays
 * the destruction so that the trail can run out.
 */
#include "screens/feedback/touch_trail_spawner.h"

#include <string>
#include <vector>

#include "engine/animation/trail_renderer.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/playing_state.h"

namespace screens {

void TouchTrailSpawner::Describe(engine::TypeInfo<TouchTrailSpawner>& type) {
  type.Field("trailPrefab", &TouchTrailSpawner::trailPrefab);
}

void TouchTrailSpawner::Awake() {
  instance_ = this;
  if (!trailPrefab) engine::Debug::LogError(std::string(kNoPrefab));
}

void TouchTrailSpawner::Update() {
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    // The id stays with a finger for the whole touch, while its index i can shift when another
    // finger lifts.
    const int finger = touch.fingerId;
    // A lifted or cancelled finger lets its trail go whatever the level is doing.
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      RemoveTrail(finger);
      continue;
    }
    engine::Ref<gameplay::LevelManager> level = gameplay::LevelManager::Instance();
    // A finger put down outside play gets no entry, so its later moves find nothing to drag even
    // once play resumes.
    if (!level->IsInState<gameplay::PlayingState>()) continue;
    switch (touch.phase) {
      case engine::TouchPhase::Began: {
        // A finger that still has an entry keeps its trail, so no second object is made for it.
        if (trails.contains(finger)) break;
        const engine::Vector3 w = engine::Ref<engine::Camera>(engine::Camera::main())
                                      ->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
        if (engine::GameObject* trail = SpawnTrail(w.x, w.y, 0)) trails[finger] = trail;
        break;
      }
      case engine::TouchPhase::Moved: {
        auto it = trails.find(finger);
        if (it == trails.end() || !it->second) break;
        const engine::Vector3 w = engine::Ref<engine::Camera>(engine::Camera::main())
                                      ->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
        it->second->transform().SetPosition({w.x, w.y, 0});
        break;
      }
      default:
        // A finger resting on a button lets its trail go.
        if (IsPointerOverUi(touch)) RemoveTrail(finger);
        break;
    }
  }
}

engine::GameObject* TouchTrailSpawner::SpawnTrail(float x, float y, float z) {
  // Until a spawner has run Awake there is no prefab to copy; the caller gets null and Update
  // stores no entry.
  if (!instance_) {
    engine::Debug::LogError(std::string(kNoSpawner));
    return nullptr;
  }
  engine::Ref<engine::GameObject> prefab = instance_->trailPrefab;
  engine::GameObject& trail = engine::Instantiate(*prefab);
  trail.transform().SetPosition({x, y, z});
  engine::Ref<engine::TrailRenderer> renderer = trail.GetComponent<engine::TrailRenderer>();
  renderer->SetSortingLayerName(std::string(kTrailLayer));
  return &trail;
}

bool TouchTrailSpawner::IsPointerOverUi(const engine::Touch& touch) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  // Without an event system nothing can be hit, so the touch counts as off the UI.
  if (!events) return false;
  engine::ui::PointerEventData data(events);
  data.position = touch.position;
  std::vector<engine::ui::RaycastResult> hits;
  events->RaycastAll(data, hits);
  // Anything the raycast reports counts, not only buttons.
  return !hits.empty();
}

void TouchTrailSpawner::RemoveTrail(int finger) {
  auto it = trails.find(finger);
  if (it == trails.end()) return;
  if (engine::GameObject* trail = it->second.Get()) {
    engine::Ref<engine::TrailRenderer> renderer = trail->GetComponent<engine::TrailRenderer>();
    // The object outlives the touch by the trail's own duration, letting the drawn tail fade: with
    // a time of 0.5 it goes half a second later.
    engine::Destroy(trail, renderer->time);
  }
  // The entry goes at once although the object may linger, so the same finger id can start a new
  // trail while the old one fades.
  trails.erase(it);
}

}  // namespace screens
