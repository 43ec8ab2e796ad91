#pragma once
// Finds the fewest moves that take a level's collectible and reach its goal, by playing the real
// game: a search over swipes (each a move) and walks (free), run in order of swipes and then walks.
// Every trial starts from the level's first rest, in a copy of the process, and replays the actions
// that led to its position: the search sees exactly what a fresh run of the script will. Positions that agree in the
// player's cell, gravity, the blocks' cells and the collectible are searched once.
#include <cstddef>
#include <string>
#include <vector>

#include "playtest.h"

namespace solver {

/// Game time let pass at each rest before the next action: a touch that begins on the very frame the
/// level comes to rest can be read as the wrong gesture at a low frame rate.
constexpr double kSettleSeconds = 0.1;

struct Action {
  enum class Kind { kSwipe, kWalk };
  Kind kind = Kind::kSwipe;
  std::string direction;  ///< left, right, up or down, as seen on the screen
  int frames = 0;         ///< a walk's length in frames of the player's clock

  /// The line of a playtest script that plays it.
  std::string ScriptLine(double frameSeconds) const;
};

struct SolverLimits {
  int maxMoves = 24;       ///< swipes beyond this are not tried
  int maxWalks = 12;       ///< walks beyond this are not tried
  size_t maxNodes = 6000;  ///< positions expanded before the search gives up
  bool walks = true;       ///< try walks as well as swipes
  bool verbose = false;    ///< print every action tried and where it led
};

struct Solution {
  bool found = false;
  /// True when every position within the limits was searched, so no shorter solution exists.
  bool complete = false;
  int moves = 0;
  std::vector<Action> actions;
  size_t expanded = 0;  ///< positions expanded
  size_t played = 0;    ///< actions tried
};

class LevelSolver {
 public:
  LevelSolver(playtest::Player& player, int world, int level);

  /// Enters the level; false with `error` set when it cannot be played.
  bool Start(std::string& error);
  Solution Solve(const SolverLimits& limits);
  /// Plays `actions` from a fresh start; true when the level ends complete with its collectible.
  bool Check(const std::vector<Action>& actions, int& moves);

 private:
  struct Outcome {
    std::string key;  ///< the position
    bool complete = false;
    bool collected = false;
    bool failed = false;
    int moves = 0;
    int gravity = 0;
  };

  /// Plays `path` and then `action` (if any) from the level's first rest, and reports where that led; a
  /// walk gets its length here. The game itself stays at the first rest.
  bool Play(const std::vector<Action>& path, Action* action, Outcome& out);
  /// Plays a new action from the current position; a walk gets its length here.
  void Try(Action& action);
  void Replay(const Action& action);
  /// Lets kSettleSeconds pass.
  void Settle();
  void WaitForRest();
  Outcome Observe() const;
  std::vector<Action> Choices(int gravity, bool walks) const;

  playtest::Player& player_;
  int world_;
  int level_;
};

}  // namespace solver
