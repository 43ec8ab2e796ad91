/*
 * Keeps a single shared manager, feeds the current gravity code to the physics and prepares a
 * level for play. Awake claims the instance, Start fills the world and level fields and then
 * enters the loading state, and LevelStartRoutine resets, builds, waits for two ready flags and
 * raises the start events. Other gameplay classes read and write the public fields directly, so
 * the order of writes and events here matters. The goal sprite's load is also held here until it
 * is replaced or the manager is destroyed.
 */
#include "gameplay/level/level_manager.h"

#include <array>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/building/level_builder.h"
#include "gameplay/content_names.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/level_loading_state.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::GameManager;

void LevelManager::Describe(engine::TypeInfo<LevelManager>& type) {
  type.Field("levelRoot", &LevelManager::levelRoot)
      .Field("levelAudio", &LevelManager::levelAudio)
      .Method("Pause", &LevelManager::Pause);
}

void LevelManager::Awake() {
  if (instance_ && instance_.Get() != this) {
    // Start and ApplyGravity check the instance as well, so a second manager neither loads a level
    // nor sets gravity before it is gone.
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  inputBlocked = true;
  killerName = names::kNoKillerName;
  killerPosition = names::kNoKillerPosition;
  levelBuilder = levelRoot->GetComponent<LevelBuilder>();
  engine::Transform* overlay = levelRoot->transform().Find(names::kLevelOverlayPath);
  overlayObject = overlay ? &overlay->gameObject() : nullptr;
}

void LevelManager::Start() {
  if (instance_.Get() != this) return;  // a second manager, on its way out
  levelSession = engine::FindObjectOfType<LevelSession>();
  // Called by hand so that the moves, time and thresholds are set before the loading state begins.
  levelSession->Start();
  GameManager* game = GameManager::Instance();
  level = game->currentLevel;
  mainLevelCount = game->ProgressQueries().GetMainLevelCountInCurrentWorld();
  world = game->currentWorld;
  ChangeState<LevelLoadingState>();
}

void LevelManager::Update() { ApplyGravity(); }

void LevelManager::ApplyGravity() {
  // Codes 0 to 3 are applied; -1 or 4, for example, leaves the last physics gravity in place.
  if (instance_.Get() != this || gravity < 0 || gravity > 3) return;
  engine::Physics2D::SetGravity(GravityDirection::ToVector2(gravity) * GravityDirection::kStrength);
}

void LevelManager::ResetState() {
  // Time stays stopped during the build, so LevelStartRoutine waits by frames; a wait in game time
  // would not end.
  engine::Time::SetTimeScale(0);
  inputBlocked = true;
  waitTime = 0;
  goalReached = playerFailed = levelCompleted = gravityChangePending = false;
  pausedFromPlay = true;
  killerName = names::kNoKillerName;
  killerPosition = names::kNoKillerPosition;
  firstCompletion = false;
}

engine::Coroutine LevelManager::LevelStartRoutine() {
  ResetState();
  levelBuilder->Build(world, level);
  levelName = GetLevelName();
  while (!(builderReady && arrowsReady)) co_await engine::NextFrame();
  // Lowered after use, so that a later run waits for its own builder and arrows. ResetState does
  // not touch these two.
  builderReady = arrowsReady = false;
  // The tutorial kind and the overlay are settled before the events below, so listeners find them
  // up to date.
  tutorialIndex = TutorialKindFor(world, level);
  SetOverlayActive(GameManager::Instance()->LevelOverlayEnabled());
  GameEventBus::TriggerEvent(GameEvent::LevelObjectsReady);
  GameEventBus::TriggerEvent(GameEvent::LevelStarted);
  if (foundation::LoadingOverlay* overlay = foundation::LoadingOverlay::Instance()) overlay->Release();
}

int LevelManager::TutorialKindFor(int world, int level) {
  static constexpr std::array<int, 6> kKinds = {1, 2, 3, 0, 4, 5};
  // The range check comes before the cast, which would turn a negative level into a huge index. In
  // world 0, level 4 gives kind 4, level 3 gives 0, and level 6 is past the table and gives 0 too.
  if (world != 0 || level < 0 || level >= static_cast<int>(kKinds.size())) return 0;
  return kKinds[static_cast<size_t>(level)];
}

void LevelManager::SetOverlayActive(bool active) { overlayObject->SetActive(active); }

std::string LevelManager::GetLevelName() const {
  const auto& table = GameManager::Instance()->LevelNameTable();
  // The world is checked before its row is read, and the level against that row's own length,
  // since worlds can differ in size.
  if (world < 0 || world >= static_cast<int>(table.size())) return std::string(names::kUnknownLevelName);
  const auto& levels = table[static_cast<size_t>(world)].levels;
  if (level < 0 || level >= static_cast<int>(levels.size())) return std::string(names::kUnknownLevelName);
  return levels[static_cast<size_t>(level)].name;
}

void LevelManager::Pause() { engine::Time::SetTimeScale(0); }

void LevelManager::SetCurrentLevelSession(LevelSession* session) { levelSession = session; }

void LevelManager::SetGoalSprite(engine::Sprite* sprite) {
  // A restart loads the same sprite again: the load held before is handed back all the same.
  foundation::AssetLoader::Release(goalSprite);
  goalSprite = sprite;
}

void LevelManager::OnDestroy() {
  // The collectible hands its sprite over and is gone long before the level ends.
  foundation::AssetLoader::Release(goalSprite);
  // Cleared so that nothing reaches the sprite through this manager once its load is handed back.
  goalSprite = nullptr;
}

}  // namespace gameplay
