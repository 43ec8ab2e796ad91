#pragma once
// The whole game, headless, on its real content, for the game's benchmarks: the program as the scripted player runs
// it, entering any level whatever the progress and playing its recorded solution by touch.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/runtime.h"
#include "playtest.h"
#include "script.h"

namespace bench {

/// A level that has a file and a recorded solution.
struct LevelName {
  int world = 0;
  int level = 0;
  std::string Text() const { return std::to_string(world) + "-" + std::to_string(level); }
};

class GameSession {
 public:
  /// Boots the game to its title. `window` is the headless surface's size in pixels; `drawing` draws every frame.
  GameSession(const std::string& window, bool drawing);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Empty once the game is up; otherwise why it is not.
  const std::string& error() const { return error_; }
  engine::Runtime& runtime() { return *runtime_; }
  playtest::Player& player() { return *player_; }
  /// Errors and exceptions logged so far, each as one line.
  const std::vector<std::string>& loggedErrors() const { return errors_; }

  /// Every level with a file and a solution, in world and level order.
  static std::vector<LevelName> Levels();
  /// Enters the level from whatever scene is up and runs until it can be played; false with error() set.
  bool Enter(LevelName level);
  /// The level's recorded solution, which plays it to its complete panel.
  static std::vector<playtest::ScriptLine> Solution(LevelName level);
  /// Plays a level's solution; false with error() set.
  bool Play(LevelName level, const std::vector<playtest::ScriptLine>& solution);
  /// Runs frames until `done` holds, for at most `seconds` of game time.
  template <class F>
  bool RunUntil(F done, double seconds = 30) {
    for (double t = 0; t < seconds && !done(); t += player_->frameSeconds()) player_->Frame();
    return done();
  }

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<playtest::Player> player_;
  std::vector<std::string> errors_;
  int sink_ = -1;
  std::string error_;
};

/// The CPU time the process has used, all its threads, in seconds.
double ProcessCpuSeconds();

}  // namespace bench
