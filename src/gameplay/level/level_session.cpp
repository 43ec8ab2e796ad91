#include "gameplay/level/level_session.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/landed_state.h"
#include "gameplay/states/playing_state.h"

namespace gameplay {

void LevelSession::Describe(engine::TypeInfo<LevelSession>& type) { type.Method("AddMoves", &LevelSession::AddMoves); }

void LevelSession::Start() {
  elapsedTime = 0;
  moves = 0;
  // The selection holds a session too, and may open on a level number that its world lacks: a level of another
  // world stays current when the world list turns to one with fewer levels. Such a level has no thresholds.
  foundation::GameManager& game = *foundation::GameManager::Instance();
  const foundation::LevelCatalog& catalog = game.LevelCatalog();
  const bool known = game.currentWorld >= 0 && game.currentWorld < catalog.GetWorldCount() && game.currentLevel >= 0 &&
                     game.currentLevel < catalog.GetLevelCount(game.currentWorld);
  levelThresholds = known ? catalog.GetCurrentLevelThresholds() : std::vector<int>{};
  starThresholds.assign(3, 0);
  for (size_t i = 0; i < 3 && i < levelThresholds.size(); ++i) starThresholds[i] = levelThresholds[i];
}

void LevelSession::Update() {
  // The attempt's time runs while the player can act or is falling; loading, the intro, the pause
  // and the end panels do not count.
  LevelManager* manager = LevelManager::Instance();
  if (!manager) return;
  if (manager->IsInState<PlayingState>() || manager->IsInState<FallingState>() || manager->IsInState<LandedState>())
    elapsedTime += engine::Time::deltaTime();
}

int LevelSession::ClampMoves(int value) { return value < 0 ? 0 : (value > kMaxMoves ? kMaxMoves : value); }

void LevelSession::AddMoves(int n) {
  moves = ClampMoves(n + moves);
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::MovesChanged);
}

std::string LevelSession::GetTimeText() {
  minutes = static_cast<int>(std::floor(elapsedTime / 60.0f));
  seconds = static_cast<int>(std::floor(std::fmod(elapsedTime, 60.0f)));
  return fmt::format(fmt::runtime(kTimeFormat), minutes, seconds);
}

std::string LevelSession::GetMovesText() const { return std::to_string(moves); }

std::string LevelSession::GetBestMovesText() const {
  return bestMoves < 0 ? std::string(kNoBestMoves) : std::to_string(bestMoves);
}

int LevelSession::GetBestMoves(int level, bool includeCurrent) {
  int best = foundation::GameManager::Instance()->ProgressQueries().GetBestMoves(level);
  bestMoves = best;
  if (!includeCurrent) return best;
  if (best < 0 || moves < best) {
    bestMoves = moves;
    return moves;
  }
  return best;
}

void LevelSession::SaveLevelResult(int best, int stars) {
  foundation::GameManager::Instance()->RecordLevelResult(best, stars);
}

int LevelSession::RecordResult() {
  foundation::GameManager* game = foundation::GameManager::Instance();
  const int best = GetBestMoves(game->currentLevel, true);
  const int stars = std::max(game->ProgressQueries().GetCurrentLevelStars(), GetStarRating());
  SaveLevelResult(best, stars);
  return stars;
}

int LevelSession::GetStarRating() const {
  const std::vector<int>& t = starThresholds;
  if (t.size() < 3) return moves > 0 ? 1 : 0;
  if (moves <= t[2]) return 4;
  if (moves <= t[1]) return 3;
  if (moves <= t[0]) return 2;
  return moves > 0 ? 1 : 0;
}

}  // namespace gameplay
