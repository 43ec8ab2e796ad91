#pragma once
// Finds the fewest moves that take a level's collectible and reach its goal, by playing the real
// game: a search over swipes (each a move) and walks and waits (free), run in order of swipes and then free
// actions. A walk is tried to its end (a wall, a ledge, a landing) and also lifted at each cell centre it passes on
// the way, as a player lifting the finger early would leave the character: a swipe from part-way along a floor or a
// wall can take another road. Every position is reached from the level's first rest, in a copy of the process that
// replays the actions that led to it, and each of its choices is tried in a copy of that copy: the search sees exactly
// what a fresh run of the script will. Several positions are searched at once, each in its own copy. Positions that
// agree in the player's cell, gravity, the blocks' cells and the collectible are searched once.
//
// In a level with timed devices (lasers, pistons, gravity switches, turrets, turning hazards) the same cells at
// another moment are another position: the key then holds each device's phase, and a wait of kWaitSeconds lets
// time pass without a touch. No level asks for finer timing than that, so waits through one whole cycle of the
// devices reach every moment that matters, and phases are told apart to a finer grain than a wait. A turning hazard
// whose blade looks the same after a share of a turn (a quarter for a square) is back where it was after that share:
// its phase, and its share of the cycle, count within it.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "playtest.h"

namespace solver {

/// Game time let pass at each rest before the next action: a touch that begins on the very frame the
/// level comes to rest can be read as the wrong gesture at a low frame rate.
constexpr double kSettleSeconds = 0.1;
/// The step of a wait: the finest timing a level may ask for.
constexpr double kWaitSeconds = 1.0 / 3.0;

/// Part-way stops tried along one walk at most: as many cells as the longest floor a map can hold.
constexpr int kMaxStopsPerWalk = 16;

/// The devices' phases in a position's key: seconds to the grain of this, degrees to the grain of kPhaseDegrees.
constexpr double kPhaseSeconds = 0.05;
constexpr double kPhaseDegrees = 2;

struct Action {
  enum class Kind { kSwipe, kWalk, kWait };
  Kind kind = Kind::kSwipe;
  std::string direction;  ///< left, right, up or down, as seen on the screen
  int frames = 0;         ///< a walk's length in frames of the player's clock

  /// The line of a playtest script that plays it.
  std::string ScriptLine(double frameSeconds) const;
  /// Whether it is played after kSettleSeconds at a rest (a touch is; a wait is not).
  bool Settles() const { return kind != Kind::kWait; }
  /// Whether it leaves the move count alone.
  bool Free() const { return kind != Kind::kSwipe; }
};

struct SolverLimits {
  int maxMoves = 24;       ///< swipes beyond this are not tried
  int maxWalks = 12;       ///< walks beyond this are not tried (leaving the search incomplete)
  int maxWaits = 36;       ///< waits in a row beyond this are not tried (a cycle of the devices longer than
                           ///< this many waits leaves the search incomplete)
  size_t maxNodes = 6000;  ///< positions expanded before the search gives up
  bool walks = true;       ///< try walks as well as swipes
  bool stops = true;       ///< lift walks part-way too, at each cell centre they pass
  bool verbose = false;    ///< print every action tried and where it led
  int jobs = 1;            ///< positions searched at once, each in a process of its own
  size_t progress = 0;     ///< report on the search after each this many positions expanded (0: never)
};

struct Solution {
  bool found = false;
  /// True when no shorter solution exists: every position within the limits was searched, or, with a solution,
  /// every position with fewer moves.
  bool complete = false;
  /// True when every position within the move limit was searched, so none of up to that many moves is missed.
  bool exhausted = false;
  int moves = 0;
  std::vector<Action> actions;
  size_t expanded = 0;   ///< positions expanded
  size_t played = 0;     ///< actions tried
  size_t refused = 0;    ///< solutions found that did not replay
  int refusedMoves = 0;  ///< the fewest moves of those (0 with none): a road the game allows, though not at every rate
};

class LevelSolver {
 public:
  LevelSolver(playtest::Player& player, int world, int level);

  /// Enters the level; false with `error` set when it cannot be played.
  bool Start(std::string& error);
  /// Searches; a solution that `accept` refuses (null accepts all) is passed over and the search goes on.
  Solution Solve(const SolverLimits& limits, const std::function<bool(const std::vector<Action>&)>& accept = nullptr);
  /// Whether the level has devices whose state changes with time alone.
  bool Timed() const { return waitsPerCycle_ > 0; }
  /// Waits in a row after which the devices are back where they were.
  int WaitsPerCycle() const { return waitsPerCycle_; }
  /// Plays `actions` from a fresh start; true when the level ends complete with its collectible.
  bool Check(const std::vector<Action>& actions, int& moves);

 private:
  struct Outcome {
    std::string key;    ///< the position
    std::string cells;  ///< the key less the devices' phases
    bool complete = false;
    bool collected = false;
    bool failed = false;
    int moves = 0;
    int gravity = 0;
    int floor = 0;   ///< the gravity the player stands under: a contact surface's own while it holds the player
    int frames = 0;  ///< the length of the walk that led here
  };

  /// A copy of the process at work on one position.
  struct Probe {
    pid_t pid = 0;
    int fd = -1;  ///< where it writes what it saw
    size_t choices = 0;
  };

  /// Plays `path` and then `action` (if any) from the level's first rest, and reports where that led: one
  /// outcome, or for a walk the whole walk's and then one for each part-way stop, each with the walk's length. The game
  /// itself stays at the first rest.
  bool Play(const std::vector<Action>& path, const Action* action, std::vector<Outcome>& out);
  /// Starts a copy of the process that plays `path` from the level's first rest and then tries each of `choices`
  /// from where it led (with none, reports the position itself).
  bool Launch(const std::vector<Action>& path, const std::vector<Action>& choices, Probe& probe);
  /// Waits for a probe to end: for each choice, what Play reports for it.
  void Collect(Probe& probe, std::vector<std::vector<Outcome>>& out);
  /// Plays a new action from the current position; a walk gets its length here. A walk leaves a copy of the
  /// process at each part-way stop, which lifts there and goes on from Try as the whole walk does; the copy
  /// returns true.
  bool Try(Action& action);
  void Replay(const Action& action);
  /// Lets kSettleSeconds pass.
  void Settle();
  void WaitForRest();
  Outcome Observe() const;
  /// Swipes to every gravity but `gravity`, walks both ways along the floor of `floor`, and a wait when `wait`.
  std::vector<Action> Choices(int gravity, int floor, bool walks, bool wait) const;
  /// Finds the level's timed devices and the length of their common cycle.
  void FindCycle();
  /// The devices' phases, for the key.
  std::string Phases() const;

  playtest::Player& player_;
  bool stops_ = true;
  int waitsPerCycle_ = 0;
  int world_;
  int level_;
};

}  // namespace solver
