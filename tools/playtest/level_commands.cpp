#include "level_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <typeinfo>

#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/devices/carrier_block.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_goal.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/level_loading_state.h"
#include "gameplay/states/playing_state.h"

namespace playtest {

using engine::Vector2;
using gameplay::LevelManager;

namespace {

/// The centre of the play field on the screen: where swipes and walks start.
Vector2 FieldCentre(Player& p) {
  Vector2 size = p.screenSize();
  return {size.x * 0.5f, size.y * 0.45f};
}

/// A screen direction for left, right, up or down; false for anything else.
bool Direction(const std::string& word, Vector2& out) {
  if (word == "left")
    out = {-1, 0};
  else if (word == "right")
    out = {1, 0};
  else if (word == "up")
    out = {0, 1};
  else if (word == "down")
    out = {0, -1};
  else
    return false;
  return true;
}

std::string Number(double v) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  double rounded = std::round(v * 1000.0) / 1000.0;
  if (rounded == 0) rounded = 0;  // never -0
  out << rounded;
  return out.str();
}

std::string Point(Vector2 v) { return "[" + Number(v.x) + "," + Number(v.y) + "]"; }

/// Whether something the block collides with lies right under it along gravity: the ground or another block, but
/// also a running piston's arm or a block that a lift holds, which its own ground test does not count.
bool LiesOnSomething(const gameplay::GravityBlock& block, int gravity) {
  std::array<engine::RaycastHit2D, 8> hits;
  const Vector2 down = gameplay::GravityDirection::ToVector2(gravity);
  const int count = block.Body()->Cast(down, block.contactFilter, hits, 2 * gameplay::GravityBody::kSkin);
  return count > 0;
}

/// A block rests when nothing is moving it on and nothing is missing under it: it lies on something, a device holds
/// it where it is (a mover, a carrier), or a device push has brought it to its end and holds it there (a lift). A
/// block that a device still moves toward its end does not rest.
bool BlockResting(const gameplay::GravityBlock& block, int gravity) {
  if (block.isFrozen) return true;
  if (block.isMoving) return false;
  if (block.isSliding) return block.Body()->position() == block.moveTarget;
  return block.isGrounded || LiesOnSomething(block, gravity);
}

bool AllBlocksResting(int gravity) {
  for (gameplay::GravityBlock* block : engine::FindObjectsOfType<gameplay::GravityBlock>())
    if (!BlockResting(*block, gravity)) return false;
  return true;
}

/// Whether the player, the blocks and the camera have kept still, measured over at least a physics step: a body can
/// stand on the ground and still be carried (by a belt, a carrier, a mover), and at a high frame rate most frames step
/// no physics, so one still frame says nothing. A body that moves slower than kStillSpeed counts as still: a block that
/// rests on a turning hazard shivers by a hundredth of a unit as the hazard turns under it, while a belt carries at two
/// units a second.
struct Motion {
  std::vector<Vector2> positions;  ///< at the last sample
  double sampledAt = 0;
  bool still = false;
};
Motion motion;
constexpr double kStillSpeed = 1.0;  ///< units a second

std::vector<Vector2> BodyPositions() {
  std::vector<Vector2> out;
  LevelManager* manager = LevelManager::Instance();
  if (!manager) return out;
  if (gameplay::PlayerController* character = manager->character.Get())
    if (engine::Rigidbody2D* body = character->Body()) out.push_back(body->position());
  auto add = [&out](engine::Component* c) {
    engine::Vector3 p = c->transform().position();
    out.emplace_back(p.x, p.y);
  };
  for (gameplay::GravityBlock* block : engine::FindObjectsOfType<gameplay::GravityBlock>()) add(block);
  for (gameplay::CarrierBlock* block : engine::FindObjectsOfType<gameplay::CarrierBlock>()) add(block);
  // The camera too: a walk is a drag on the screen, so while the level's opening zoom runs the same drag covers
  // less of the level.
  if (engine::Camera* camera = engine::Camera::main()) {
    add(camera);
    out.emplace_back(camera->orthographicSize, 0.0f);
  }
  return out;
}

void WatchMotion(Player& p) {
  std::vector<Vector2> now = BodyPositions();
  const double time = p.elapsed();
  if (now.size() != motion.positions.size()) {
    motion = {std::move(now), time, false};
    return;
  }
  const double span = time - motion.sampledAt;
  if (span < engine::Time::fixedDeltaTime() * 0.999) return;
  const double reach = kStillSpeed * span;
  motion.still = true;
  for (size_t i = 0; i < now.size(); ++i)
    if ((now[i] - motion.positions[i]).sqrMagnitude() > reach * reach) motion.still = false;
  motion.positions = std::move(now);
  motion.sampledAt = time;
}

bool StillForAStep() { return motion.still; }

/// Runs until the title is up; its game manager, or null with `error` set when it does not come.
foundation::GameManager* WaitForTitle(Player& p, std::string& error) {
  for (double waited = 0; waited < Player::kUntilLimitSeconds; waited += p.frameSeconds()) {
    if (engine::SceneManager::GetActiveScene().buildIndex() == foundation::GameManager::TitleSceneIndex() &&
        foundation::GameManager::Instance() != nullptr)
      break;
    p.Frame();
  }
  foundation::GameManager* game = foundation::GameManager::Instance();
  if (!game) error = "the game did not reach its title scene";
  return game;
}

}  // namespace

void AddLevelCommands(Player& player) {
  player.AddCommand("swipe", "swipe left|right|up|down", [](Player& p, const Player::Args& a, std::string& error) {
    Vector2 dir;
    if (a.size() < 2 || !Direction(a[1], dir)) {
      error = "swipe needs left, right, up or down";
      return false;
    }
    // A quick stroke over 40% of the screen's width or 30% of its height, in about 0.15 s.
    Vector2 size = p.screenSize();
    Vector2 start = FieldCentre(p);
    Vector2 end = start + Vector2(dir.x * size.x * 0.4f, dir.y * size.y * 0.3f);
    int frames = std::max(3, static_cast<int>(std::lround(0.15 / p.frameSeconds())));
    std::vector<Vector2> points;
    for (int i = 0; i <= frames; ++i) points.push_back(Vector2::Lerp(start, end, static_cast<float>(i) / frames));
    p.Stroke(points);
    return true;
  });

  player.AddCommand("walk", "walk left|right|up|down S", [](Player& p, const Player::Args& a, std::string& error) {
    Vector2 dir;
    double seconds = 0;
    if (a.size() < 3 || !Direction(a[1], dir) || !ParseNumber(a[2], seconds) || seconds <= 0) {
      error = "walk needs a direction and a time in seconds";
      return false;
    }
    p.Stroke(WalkPoints(p, dir, seconds));
    return true;
  });

  player.AddFrameWatch(WatchMotion);
  player.AddCondition("rest", "until rest", [](Player&, const Player::Args&) { return LevelAtRest(); });
  player.AddCondition("complete", "until complete", [](Player&, const Player::Args&) {
    // The celebration has played and the level-complete panel is up.
    LevelManager* manager = LevelManager::Instance();
    return manager && manager->IsInState<gameplay::LevelCompleteState>() && !manager->levelCompleted;
  });
  player.AddCondition("failed", "until failed", [](Player&, const Player::Args&) {
    // The death has played out and the failure panel is up (time then stands still).
    LevelManager* manager = LevelManager::Instance();
    return manager && manager->IsInState<gameplay::LevelFailedState>() && !manager->playerObject &&
           engine::Time::timeScale() == 0;
  });

  player.AddState([](Player&, StateWriter& w) {
    LevelManager* manager = LevelManager::Instance();
    if (!manager) return;
    if (foundation::GameState* state = manager->CurrentState()) {
      std::string name = engine::TypeRegistry::ShortName(typeid(*state));
      w.AddString("state", name);
    }
    w.AddInt("world", manager->world);
    w.AddInt("level", manager->level);
    w.AddInt("gravity", manager->gravity);
    if (gameplay::LevelSession* session = manager->levelSession.Get()) {
      w.AddInt("moves", session->moves);
      w.AddInt("stars", session->GetStarRating());
    }
    // The collectible goes when it is taken; before the level is built there is none to take.
    if (!manager->IsInState<gameplay::LevelLoadingState>())
      w.AddBool("collected", engine::FindObjectOfType<gameplay::LevelGoal>() == nullptr);
    if (gameplay::PlayerController* character = manager->character.Get())
      if (engine::Rigidbody2D* body = character->Body()) w.Add("player", Point(body->position()));
    std::string blocks = "[";
    for (gameplay::GravityBlock* block : engine::FindObjectsOfType<gameplay::GravityBlock>()) {
      if (blocks.size() > 1) blocks += ",";
      engine::Vector3 p = block->transform().position();
      blocks += Point({p.x, p.y});
    }
    w.Add("blocks", blocks + "]");
  });
}

std::vector<Vector2> WalkPoints(Player& p, Vector2 direction, double seconds) {
  // A slow drag of 12% of the screen's width over 0.25 s, then the finger rests until S has passed.
  Vector2 size = p.screenSize();
  Vector2 start = FieldCentre(p);
  Vector2 end = start + direction * (size.x * 0.12f);
  int moving = std::max(2, static_cast<int>(std::lround(0.25 / p.frameSeconds())));
  int total = std::max(moving + 1, static_cast<int>(std::lround(seconds / p.frameSeconds())));
  std::vector<Vector2> points;
  for (int i = 0; i <= total; ++i) points.push_back(Vector2::Lerp(start, end, static_cast<float>(i) / moving));
  return points;
}

bool LevelAtRest() {
  LevelManager* manager = LevelManager::Instance();
  if (!manager) return false;
  if (manager->IsInState<gameplay::LevelCompleteState>() || manager->IsInState<gameplay::LevelFailedState>())
    return true;
  gameplay::PlayerController* character = manager->character.Get();
  return manager->IsInState<gameplay::PlayingState>() && character && character->isGrounded && !character->isTurning &&
         AllBlocksResting(manager->gravity) && StillForAStep();
}

bool ParseLevel(const std::string& text, int& world, int& level) {
  size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  double w = 0, l = 0;
  if (!ParseNumber(text.substr(0, dash), w) || !ParseNumber(text.substr(dash + 1), l)) return false;
  world = static_cast<int>(w);
  level = static_cast<int>(l);
  return w == world && l == level && world >= 0 && level >= 0;
}

bool OpenWorlds(Player& p, int worlds, std::string& error) {
  foundation::GameManager* game = WaitForTitle(p, error);
  if (!game) return false;
  if (worlds < 1 || worlds > game->WorldCount()) {
    error = "--open-worlds takes 1 to " + std::to_string(game->WorldCount()) + ", not " + std::to_string(worlds);
    return false;
  }
  game->ProgressQueries().UnlockWorldsUpTo(worlds);
  if (!game->SaveProgress()) {
    error = "the opened worlds could not be saved";
    return false;
  }
  return true;
}

bool EnterScene(Player& p, int buildIndex, std::string& error) {
  foundation::GameManager* game = WaitForTitle(p, error);
  if (!game) return false;
  if (buildIndex <= foundation::GameManager::TitleSceneIndex() ||
      buildIndex >= foundation::GameManager::GameplaySceneIndex()) {
    error = "--scene takes a menu scene after the title, 2 or 3, not " + std::to_string(buildIndex);
    return false;
  }
  game->returnScene = foundation::GameManager::TitleSceneIndex();
  foundation::SceneLoader::LoadLevel(buildIndex);
  return true;
}

bool EnterLevel(Player& p, int world, int level, std::string& error) {
  auto waitFor = [&p](auto condition) {
    for (double waited = 0; waited < Player::kUntilLimitSeconds; waited += p.frameSeconds()) {
      if (condition()) return true;
      p.Frame();
    }
    return condition();
  };
  auto titleUp = [] {
    return engine::SceneManager::GetActiveScene().buildIndex() == foundation::GameManager::TitleSceneIndex() &&
           foundation::GameManager::Instance() != nullptr;
  };
  if (!waitFor(titleUp)) {
    error = "the game did not reach its title scene";
    return false;
  }
  foundation::GameManager* game = foundation::GameManager::Instance();
  if (world >= game->WorldCount() || level >= static_cast<int>(game->LevelsPerWorld().at(static_cast<size_t>(world)))) {
    error = "there is no level " + std::to_string(world) + "-" + std::to_string(level);
    return false;
  }
  game->SelectWorldAndLevel(world, level);
  game->levelIntroShown = true;
  foundation::SceneLoader::LoadLevel(foundation::GameManager::GameplaySceneIndex());
  auto playable = [] {
    LevelManager* manager = LevelManager::Instance();
    return manager && manager->IsInState<gameplay::PlayingState>();
  };
  if (!waitFor(playable)) {
    error = "level " + std::to_string(world) + "-" + std::to_string(level) + " did not become playable";
    return false;
  }
  return true;
}

}  // namespace playtest
