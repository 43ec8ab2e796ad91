/*
 * Boots the whole game on a throwaway data folder and drives it frame by frame, so that a
 * benchmark can enter a level and play its recorded solution. The constructor launches the
 * runtime, puts a scripted player on top and runs frames until the game manager exists. Enter and
 * Play then advance the game through that player, and Levels and Solution read the content and
 * test folders without needing a session. Failures are not thrown: they leave a text in error_,
 * which later successes do not clear.
 */
#include "game_session.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "check_commands.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "finger_commands.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/playing_state.h"
#include "launch.h"
#include "level_commands.h"
#include "lifetime_commands.h"
#include "script.h"
#include "state_sources.h"
#include "ui_commands.h"

namespace bench {

namespace fs = std::filesystem;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

GameSession::GameSession(const std::string& window, bool drawing) {
  // The last argument 0 keeps a driver already chosen in the environment; both must be set before
  // Launch.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string pattern = (fs::temp_directory_path() / "fallwise-bench-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so pattern must be a mutable string. On
  // failure data_ stays empty and sink_ stays -1, which the destructor checks.
  if (::mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot make a temporary data folder";
    return;
  }
  data_ = pattern;
  // The sink captures this, so it must be removed before the session goes away.
  sink_ = engine::Debug::AddSink([this](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error || m.type == engine::LogType::Exception)
      errors_.push_back(m.text + (m.context.empty() ? "" : " [" + m.context + "]"));
  });
  engine::Debug::SetEchoToStderr(false);
  apps::LaunchOptions options;
  options.headless = true;
  options.sound = false;
  options.language = "en";
  options.window = window;
  options.dataDir = data_.string();
  runtime_ = apps::Launch(options, error_);
  if (!runtime_) return;
  engine::World::Get().SetDrawing(drawing);
  player_ = std::make_unique<playtest::Player>(*runtime_, 60);
  playtest::AddEngineState(*player_);
  playtest::AddUiCommands(*player_);
  playtest::AddCheckCommands(*player_);
  playtest::AddFingerCommands(*player_);
  playtest::AddLevelCommands(*player_);
  playtest::AddLifetimeCommands(*player_);
  engine::SceneManager::LoadScene(0);
  if (!RunUntil([] { return foundation::GameManager::Instance() != nullptr; })) error_ = "the game did not boot";
}

// The player goes first because it was built on the runtime. The sink outlives both, so errors
// logged during shutdown still find errors_ alive, and the folder is deleted once the runtime is
// gone.
GameSession::~GameSession() {
  player_.reset();
  runtime_.reset();
  if (sink_ >= 0) engine::Debug::RemoveSink(sink_);
  engine::Debug::SetEchoToStderr(true);
  std::error_code ec;
  if (!data_.empty()) fs::remove_all(data_, ec);
}

std::vector<LevelName> GameSession::Levels() {
  const fs::path root = apps::DataRoot();
  std::vector<LevelName> out;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(root / "content" / "resources" / "levels", ec)) {
    LevelName name;
    if (entry.path().extension() != ".json" ||
        !playtest::ParseLevel(entry.path().stem().string(), name.world, name.level))
      continue;
    if (fs::is_regular_file(root / "tests" / "solutions" / (name.Text() + ".play"))) out.push_back(name);
  }
  // Directory order is unspecified, and comparing numbers puts 1-2 before 1-10, which comparing
  // names would not.
  std::sort(out.begin(), out.end(), [](const LevelName& a, const LevelName& b) {
    return a.world != b.world ? a.world < b.world : a.level < b.level;
  });
  return out;
}

bool GameSession::Enter(LevelName level) {
  foundation::GameManager* game = foundation::GameManager::Instance();
  if (!game) {
    error_ = "the game is not up";
    return false;
  }
  game->SelectWorldAndLevel(level.world, level.level);
  game->levelIntroShown = true;
  // A visit to a new level, as the next-level action and the selection screen make one: the camera's intro zoom
  // plays again. Kept from the level before, it would make this one a replay, whose entrance is three times as fast
  // and whose timed devices so start their rhythm at another moment of the recorded solution.
  game->introZoomSeen = false;
  // The scene before may be a level too: wait for the new one's manager.
  engine::Ref<gameplay::LevelManager> before = gameplay::LevelManager::Instance();
  foundation::SceneLoader::LoadLevel(foundation::GameManager::GameplaySceneIndex());
  // RunUntil tests the condition before its first frame, so without the comparison a previous
  // level still in play would count as ready at once.
  const bool ready = RunUntil([&before] {
    gameplay::LevelManager* manager = gameplay::LevelManager::Instance();
    return manager && engine::Ref<gameplay::LevelManager>(manager) != before &&
           manager->IsInState<gameplay::PlayingState>();
  });
  if (!ready) error_ = "level " + level.Text() + " did not become playable";
  return ready;
}

// A file that cannot be opened yields an empty text, which is parsed like any other.
std::vector<playtest::ScriptLine> GameSession::Solution(LevelName level) {
  std::ifstream in(apps::DataRoot() / "tests" / "solutions" / (level.Text() + ".play"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return playtest::ParseScript(text.str());
}

bool GameSession::Play(LevelName level, const std::vector<playtest::ScriptLine>& solution) {
  if (!player_->Run(solution)) {
    error_ = "the solution of " + level.Text() + " did not play through";
    return false;
  }
  return true;
}

}  // namespace bench
