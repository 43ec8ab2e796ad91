/*
 * Casts rays from the player and moves one marker per direction onto whatever its ray hits. Show
 * and Hide drive two flags: showing goes up at the request, visible once the delayed routine has
 * run, and Update refreshes only while visible is up. Refresh walks the direction codes and
 * switches each marker on or off by the result of PlaceMarker. The player is looked up on
 * GameplayStarted, and until then a refresh places nothing.
 */
#include "gameplay/level/landing_hint_markers.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/content_names.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
// Describe registers the routine under this name and Show starts it by the same name, so both must
// use this constant.
constexpr const char* kShowRoutine = "ShowRoutine";
/// The number of gravity direction codes.
constexpr int kGravityDirections = 4;

/// Along a direction: the ray, the axis the hit point is kept on, and the step back from the obstacle.
struct Probe {
  Vector2 ray, mask, offset;
};

Probe ProbeFor(int direction) {
  switch (direction) {
    case GravityDirection::kDown:
      return {{0, -1}, {0, 1}, {0, -0.5f}};
    case GravityDirection::kRight:
      return {{1, 0}, {1, 0}, {0.5f, 0}};
    case GravityDirection::kUp:
      return {{0, 1}, {0, 1}, {0, 0.5f}};
    case GravityDirection::kLeft:
      return {{-1, 0}, {1, 0}, {-0.5f, 0}};
    default:
      return {};
  }
}
}  // namespace

void LandingHintMarkers::Describe(engine::TypeInfo<LandingHintMarkers>& type) {
  type.Field("markers", &LandingHintMarkers::markers)
      .Method(kShowRoutine, &LandingHintMarkers::ShowRoutine)
      .Method("Hide", &LandingHintMarkers::Hide);
}

void LandingHintMarkers::Awake() {
  directionCount = kGravityDirections;
  // A wrong count is only logged. With too few markers, Refresh stops when the list runs out and
  // the last directions get none.
  if (static_cast<int>(markers.size()) != directionCount - 1)
    engine::Debug::LogError(fmt::format("LandingHintMarkers: {} markers given; there must be one for each of the {} "
                                        "directions other than the current gravity",
                                        markers.size(), directionCount - 1),
                            gameObject().name());
}

void LandingHintMarkers::OnEnable() {
  GameEventBus::StartListening(GameEvent::GameplayStarted, {this, &LandingHintMarkers::OnGameplayStarted});
}

void LandingHintMarkers::OnDisable() {
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &LandingHintMarkers::OnGameplayStarted});
}

void LandingHintMarkers::OnGameplayStarted() {
  engine::GameObject* object = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag);
  player = object ? object->GetComponent<PlayerController>() : nullptr;
}

void LandingHintMarkers::HideAll() {
  for (engine::Ref<engine::GameObject>& marker : markers)
    if (marker) marker->SetActive(false);
}

void LandingHintMarkers::Show(int gravity) {
  // A repeated call changes nothing, not even the skipped direction, until Hide lowers the flag.
  if (showing) return;
  HideAll();
  skippedDirection = gravity;
  showRoutine = StartCoroutine(kShowRoutine);
  showing = true;
}

void LandingHintMarkers::Hide() {
  // Stopping the routine keeps a pending delay from raising visible after the markers have been
  // hidden.
  if (showRoutine) StopCoroutine(showRoutine);
  HideAll();
  visible = false;
  showing = false;
}

engine::Coroutine LandingHintMarkers::ShowRoutine() {
  co_await engine::WaitForSeconds(kShowDelay);
  visible = true;
}

void LandingHintMarkers::Update() {
  if (visible) Refresh();
}

void LandingHintMarkers::Refresh() {
  if (!foundation::GameManager::Instance()->LandingHintsEnabled()) return;
  const LevelManager* manager = LevelManager::Instance();
  if (manager->world == 0 && manager->level < kFirstLevelWithHints) return;
  if (!player) return;
  playerPosition = player->Body()->position();
  size_t next = 0;
  for (int direction = 0; direction < directionCount; ++direction) {
    // Markers are handed out without gaps: with direction 1 skipped, markers 0, 1 and 2 serve
    // directions 0, 2 and 3.
    if (direction == skippedDirection) continue;
    if (next >= markers.size()) break;
    engine::Ref<engine::GameObject> marker = markers[next++];
    marker->SetActive(PlaceMarker(*marker, direction));
  }
}

bool LandingHintMarkers::PlaceMarker(engine::GameObject& marker, int direction) {
  const Probe probe = ProbeFor(direction);
  // The ray hits the layers that this object's own layer collides with; the player's layer is not
  // consulted.
  const int mask = engine::Physics2D::GetLayerCollisionMask(gameObject().layer());
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(playerPosition, probe.ray, engine::Physics2D::kInfinity, mask);
  if (!hit) return false;
  const Vector2 p = playerPosition;
  // The mask takes one coordinate from the hit and the other from the player, and the offset goes
  // half a unit further along the ray before rounding down. Casting right from (2, 3) with a hit
  // at (4.5, 3) gives x = floor(4.5 + 0.5) = 5 and y = floor(3) = 3.
  const float x = std::floor((hit.point.x + probe.offset.x) * probe.mask.x + p.x * probe.mask.y);
  const float y = std::floor((hit.point.y + probe.offset.y) * probe.mask.y + p.y * probe.mask.x);
  marker.transform().SetPosition({x, y, 1});
  return true;
}

}  // namespace gameplay
