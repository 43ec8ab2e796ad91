#include "level_solver.h"

#include <fmt/format.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <numeric>
#include <queue>
#include <tuple>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/services/application.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/devices/carrier_block.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/devices/moving_hazard.h"
#include "gameplay/devices/projectile.h"
#include "gameplay/devices/timed_toggle_element.h"
#include "gameplay/devices/turret.h"
#include "gameplay/level/level_goal.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/landed_state.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/playing_state.h"
#include "level_commands.h"

namespace solver {

using engine::Vector2;
using gameplay::LevelManager;

namespace {

/// Game time an action may take to come to rest before it counts as never resting.
constexpr double kRestLimitSeconds = 15;
/// How long a walk may be held at most.
constexpr double kLongestWalkSeconds = 8;
/// A walk lifts this long into the pause after a landing or a stop at a ledge: well inside the pause,
/// so that the same walk at another frame rate lifts within it too.
constexpr double kLiftIntoPauseSeconds = 0.07;
/// A walk that has not moved the player for this long has met a wall.
constexpr double kStallSeconds = 0.12;
/// No walk lifts before this: the drag has to be recognised first.
constexpr double kShortestWalkSeconds = 0.3;

Vector2 DirectionVector(const std::string& word) {
  if (word == "left") return {-1, 0};
  if (word == "right") return {1, 0};
  if (word == "up") return {0, 1};
  return {0, -1};
}

/// The screen direction of each gravity: down, right, up, left.
const char* const kDirections[] = {"down", "right", "up", "left"};

std::string Cell(engine::Vector3 p) {
  // Quarter cells: a walk that ends against a wall leaves the player off the grid.
  return fmt::format("{},{}", std::lround(p.x * 4), std::lround(p.y * 4));
}

int Moves() {
  LevelManager* manager = LevelManager::Instance();
  gameplay::LevelSession* session = manager ? manager->levelSession.Get() : nullptr;
  return session ? session->moves : 0;
}

std::vector<playtest::ScriptLine> Line(const std::string& text) { return playtest::ParseScript(text); }

/// Writes all of `line` to `fd`.
void WriteAll(int fd, const std::string& line) {
  size_t written = 0;
  while (written < line.size()) {
    ssize_t n = write(fd, line.data() + written, line.size() - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
}

/// The share of a turn after which a turning hazard's solid shape covers what it covered before: a quarter for a
/// square centred on the pivot, a half for an oblong so centred, else the whole turn. Nothing else in the game
/// reads how far the hazard has turned.
double RepeatDegrees(const gameplay::MovingHazard& hazard) {
  if (!hazard.rotor || !hazard.pivot) return 360;
  const std::vector<engine::Collider2D*> shapes = hazard.rotor->GetComponentsInChildren<engine::Collider2D>(true);
  auto* box = shapes.size() == 1 ? dynamic_cast<engine::BoxCollider2D*>(shapes.front()) : nullptr;
  if (!box) return 360;
  const engine::Vector3 centre = box->transform().TransformPoint({box->offset().x, box->offset().y, 0});
  if ((centre - hazard.pivot->position()).magnitude() > 1e-3f) return 360;
  const engine::Vector3 scale = box->transform().lossyScale();
  const float width = std::fabs(box->size().x * scale.x), height = std::fabs(box->size().y * scale.y);
  return std::fabs(width - height) < 1e-4f ? 90 : 180;
}

/// Asks for the process's private memory in large pages, once the level is loaded: a copy of the process then shares
/// one page table entry for every two megabytes instead of one for every four kilobytes, and each of the many copies
/// the search makes is much cheaper to start. A page a copy writes is still copied on its own.
void UseLargePages() {
  constexpr uintptr_t kLargePage = 2u << 20;
#ifdef MADV_COLLAPSE
  constexpr int kCollapse = MADV_COLLAPSE;
#else
  constexpr int kCollapse = 25;  // older system headers lack it
#endif
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    uintptr_t begin = 0, end = 0;
    char access[5] = {};
    unsigned long inode = 0;
    int consumed = 0;
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %lu %n", &begin, &end, access, &inode,
                    &consumed) < 4)
      continue;
    const std::string name = line.substr(static_cast<size_t>(consumed));
    if (inode != 0 || std::string(access) != "rw-p" || !(name.empty() || name == "[heap]")) continue;
    begin = (begin + kLargePage - 1) & ~(kLargePage - 1);
    end &= ~(kLargePage - 1);
    if (end <= begin) continue;
    // The address comes from the kernel's own map of this process, so it is a pointer already.
    void* start = reinterpret_cast<void*>(begin);  // NOLINT(performance-no-int-to-ptr)
    if (madvise(start, end - begin, MADV_HUGEPAGE) == 0) madvise(start, end - begin, kCollapse);
  }
}

/// Forks with the output streams flushed, so that a copy repeats nothing they held.
pid_t Fork() {
  std::fflush(stdout);
  std::fflush(stderr);
  return fork();
}

}  // namespace

std::string Action::ScriptLine(double frameSeconds) const {
  if (kind == Kind::kSwipe) return "swipe " + direction;
  if (kind == Kind::kWait) return fmt::format("wait {:.4f}", kWaitSeconds);
  return fmt::format("walk {} {:.4f}", direction, frames * frameSeconds);
}

LevelSolver::LevelSolver(playtest::Player& player, int world, int level)
    : player_(player), world_(world), level_(level) {}

bool LevelSolver::Start(std::string& error) {
  if (!playtest::EnterLevel(player_, world_, level_, error)) return false;
  WaitForRest();
  FindCycle();
  UseLargePages();
  return true;
}

bool LevelSolver::Play(const std::vector<Action>& path, const Action* action, std::vector<Outcome>& out) {
  Probe probe;
  std::vector<std::vector<Outcome>> tried;
  if (!Launch(path, action ? std::vector<Action>{*action} : std::vector<Action>{}, probe)) return false;
  Collect(probe, tried);
  out = tried.empty() ? std::vector<Outcome>{} : std::move(tried.front());
  return !out.empty();
}

bool LevelSolver::Launch(const std::vector<Action>& path, const std::vector<Action>& choices, Probe& probe) {
  // Each trial runs in a copy of this process, which stays where the level first came to rest: every trial then
  // starts from exactly the state a fresh run of the script starts from, clock included. The copy plays the path
  // once and tries each choice in a copy of its own, so all of them start from the one position it reached.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  pid_t child = Fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return false;
  }
  if (child == 0) {
    close(pipeEnds[0]);
    for (const Action& step : path) Replay(step);
    // A choice's part-way stops each write their own line first, from a copy that the walk waits for. A game that
    // was told to quit plays nothing more, so it reports nothing: the search then knows the road is unknown.
    auto report = [&](size_t index, int frames) {
      if (engine::Application::QuitRequested()) return;
      Outcome seen = Observe();
      WriteAll(pipeEnds[1], fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", index, seen.complete ? 1 : 0,
                                        seen.collected ? 1 : 0, seen.failed ? 1 : 0, seen.moves, seen.gravity,
                                        seen.floor, frames, seen.cells, seen.key));
    };
    if (choices.empty()) report(0, 0);
    for (size_t i = 0; i < choices.size(); ++i) {
      pid_t trial = Fork();
      if (trial == 0) {
        Action tried = choices[i];
        Try(tried);
        report(i, tried.frames);
        _exit(0);
      }
      if (trial > 0) {
        int status = 0;
        waitpid(trial, &status, 0);
      }
    }
    _exit(0);
  }
  close(pipeEnds[1]);
  probe.pid = child;
  probe.fd = pipeEnds[0];
  probe.choices = std::max<size_t>(choices.size(), 1);
  return true;
}

void LevelSolver::Collect(Probe& probe, std::vector<std::vector<Outcome>>& out) {
  out.assign(probe.choices, {});
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(probe.fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(probe.fd);
  int status = 0;
  waitpid(probe.pid, &status, 0);
  for (size_t begin = 0; begin < text.size();) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(begin, end - begin);
    begin = end + 1;
    Outcome seen;
    size_t index = 0;
    int complete = 0, collected = 0, failed = 0, consumed = 0;
    if (std::sscanf(line.c_str(), "%zu\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%n", &index, &complete, &collected, &failed,
                    &seen.moves, &seen.gravity, &seen.floor, &seen.frames, &consumed) < 8 ||
        index >= out.size())
      continue;
    const std::string rest = line.substr(static_cast<size_t>(consumed));
    const size_t tab = rest.find('\t');
    if (tab == std::string::npos) continue;
    seen.complete = complete != 0;
    seen.collected = collected != 0;
    seen.failed = failed != 0;
    seen.cells = rest.substr(0, tab);
    seen.key = rest.substr(tab + 1);
    out[index].push_back(std::move(seen));
  }
  // A whole walk writes last, after its stops; it comes first, as the road a replay follows most surely.
  for (std::vector<Outcome>& outcomes : out)
    if (!outcomes.empty()) std::rotate(outcomes.begin(), outcomes.end() - 1, outcomes.end());
}

void LevelSolver::WaitForRest() {
  for (double waited = 0; waited < kRestLimitSeconds && !playtest::LevelAtRest(); waited += player_.frameSeconds())
    player_.Frame();
}

void LevelSolver::Settle() { player_.Run(Line(fmt::format("wait {}", kSettleSeconds))); }

void LevelSolver::Replay(const Action& action) {
  if (action.Settles()) Settle();
  player_.Run(Line(action.ScriptLine(player_.frameSeconds())));
  WaitForRest();
}

bool LevelSolver::Try(Action& action) {
  if (action.kind != Action::Kind::kWalk) {
    Replay(action);
    return false;
  }
  Settle();
  LevelManager* manager = LevelManager::Instance();
  gameplay::PlayerController* character = manager->character.Get();
  const Vector2 start = character->Body()->position();
  const double frame = player_.frameSeconds();
  const int shortest = static_cast<int>(std::lround(kShortestWalkSeconds / frame));
  const int intoPause = std::max(1, static_cast<int>(std::lround(kLiftIntoPauseSeconds / frame)));
  const int stall = std::max(2, static_cast<int>(std::lround(kStallSeconds / frame)));
  int frames = 0, pausedFor = 0, stillFor = 0;
  Vector2 last = start;
  // Part-way stops: at the centre of each cell ahead, beyond the one the walk starts in. Cells have whole corners,
  // so their centres lie halfway between whole numbers along the floor.
  const int floor = character->EffectiveGravity();
  const bool alongY = floor == 1 || floor == 3;
  const float from = alongY ? start.y : start.x;
  const float startCell = std::floor(from);
  float ahead = 0;   ///< the way the walk goes along the floor, once it has begun: +1 or -1
  float centre = 0;  ///< the next centre to stop at
  int stopsLeft = stops_ ? kMaxStopsPerWalk : 0;
  bool stopCopy = false;
  auto stopHere = [&]() {
    pid_t copy = Fork();
    if (copy == 0) return true;
    // A stop that no copy could try leaves the walk's roads unknown: the trial then reports nothing.
    if (copy < 0) _exit(1);
    int status = 0;
    waitpid(copy, &status, 0);
    return false;
  };
  auto lift = [&]() {
    ++frames;
    LevelManager* m = LevelManager::Instance();
    gameplay::PlayerController* c = m ? m->character.Get() : nullptr;
    const bool playing = m && c && m->IsInState<gameplay::PlayingState>();
    if (!playing) {
      if (m && c && m->IsInState<gameplay::LandedState>() && (c->Body()->position() - start).magnitude() > 0.3f)
        ++pausedFor;
      else if (m && (m->IsInState<gameplay::LevelCompleteState>() || m->IsInState<gameplay::LevelFailedState>()))
        pausedFor = intoPause;
    } else {
      pausedFor = 0;
    }
    Vector2 now = c ? c->Body()->position() : last;
    stillFor = (now - last).magnitude() < 1e-4f ? stillFor + 1 : 0;
    last = now;
    if (playing && stopsLeft > 0 && c->isWalking && c->IsGrounded() && c->EffectiveGravity() == floor) {
      const float along = alongY ? now.y : now.x;
      if (ahead == 0 && std::fabs(along - from) > 0.05f) {
        ahead = along > from ? 1.0f : -1.0f;
        centre = startCell + 0.5f + ahead;
      }
      // A centre passed before a lift could be read as a walk is left behind.
      for (; ahead != 0 && (along - centre) * ahead >= 0; centre += ahead) {
        if (frames < shortest || stopsLeft <= 0) continue;
        --stopsLeft;
        if (stopHere()) {
          stopCopy = true;
          return true;
        }
      }
    }
    if (frames < shortest) return false;
    return pausedFor >= intoPause || stillFor >= stall;
  };
  std::vector<Vector2> points = playtest::WalkPoints(player_, DirectionVector(action.direction), kLongestWalkSeconds);
  action.frames = static_cast<int>(player_.StrokeUntil(points, lift));
  WaitForRest();
  return stopCopy;
}

LevelSolver::Outcome LevelSolver::Observe() const {
  Outcome out;
  LevelManager* manager = LevelManager::Instance();
  if (!manager) {
    out.failed = true;
    return out;
  }
  out.complete = manager->IsInState<gameplay::LevelCompleteState>();
  out.failed = manager->IsInState<gameplay::LevelFailedState>() || !playtest::LevelAtRest();
  out.collected = engine::FindObjectOfType<gameplay::LevelGoal>() == nullptr;
  std::vector<std::string> blocks;
  for (gameplay::GravityBlock* block : engine::FindObjectsOfType<gameplay::GravityBlock>())
    blocks.push_back(Cell(block->transform().position()));
  // A cracked carrier gives way on the next entry, so it is another position than an intact one.
  for (gameplay::CarrierBlock* block : engine::FindObjectsOfType<gameplay::CarrierBlock>())
    blocks.push_back(fmt::format("c{}:{}", block->contactCount, Cell(block->transform().position())));
  std::sort(blocks.begin(), blocks.end());
  out.moves = Moves();
  out.gravity = out.floor = manager->gravity;
  out.key = fmt::format("g{} c{}", manager->gravity, out.collected ? 1 : 0);
  if (gameplay::PlayerController* character = manager->character.Get()) {
    out.key += " p" + Cell(character->Body()->position());
    if (character->SurfaceMode()) out.key += "s";  // held by a contact surface, whatever the gravity
    out.floor = character->EffectiveGravity();
  }
  for (const std::string& b : blocks) out.key += " " + b;
  out.cells = out.key;
  out.key += Phases();
  return out;
}

void LevelSolver::FindCycle() {
  // In sixths of a second: the devices' durations are whole halves and a wait is a third.
  long long cycle = 0;
  auto join = [&cycle](double seconds) {
    long long sixths = std::max(1LL, std::llround(seconds * 6));
    cycle = cycle ? std::lcm(cycle, sixths) : sixths;
  };
  for (gameplay::TimedToggleElement* device : engine::FindObjectsOfType<gameplay::TimedToggleElement>())
    if (!device->stopped) join(device->onTime + device->offTime);
  for (gameplay::TimedSpawner* spawner : engine::FindObjectsOfType<gameplay::TimedSpawner>()) join(spawner->interval);
  for (gameplay::MovingHazard* hazard : engine::FindObjectsOfType<gameplay::MovingHazard>())
    join(RepeatDegrees(*hazard) / static_cast<double>(gameplay::MovingHazard::kTurnSpeed));
  const long long sixthsPerWait = std::llround(kWaitSeconds * 6);
  waitsPerCycle_ = cycle ? static_cast<int>(std::lcm(cycle, sixthsPerWait) / sixthsPerWait) : 0;
}

std::string LevelSolver::Phases() const {
  auto grain = [](double value, double step) { return std::lround(value / step); };
  // A turn to the grain of kPhaseDegrees, within the share of a turn after which the shape repeats.
  auto turn = [&grain](double degrees, double repeat = 360) {
    const double within = std::fmod(std::fmod(degrees, repeat) + repeat, repeat);
    return grain(within, kPhaseDegrees) % std::lround(repeat / kPhaseDegrees);
  };
  std::string out;
  for (gameplay::TimedToggleElement* device : engine::FindObjectsOfType<gameplay::TimedToggleElement>())
    if (!device->stopped) out += fmt::format(" t{}:{}", device->isOn ? 1 : 0, grain(device->timer, kPhaseSeconds));
  for (gameplay::TimedSpawner* spawner : engine::FindObjectsOfType<gameplay::TimedSpawner>())
    out += fmt::format(" s{}", grain(spawner->elapsed, kPhaseSeconds));
  for (gameplay::FaceTarget* aim : engine::FindObjectsOfType<gameplay::FaceTarget>())
    out += fmt::format(" a{}", turn(aim->transform().eulerAngles().z));
  // A shot in flight by where it is and where it is heading: two shots in one cell that fly apart are not alike.
  for (gameplay::HomingProjectile* shot : engine::FindObjectsOfType<gameplay::HomingProjectile>()) {
    const double heading = std::atan2(shot->direction.y, shot->direction.x) * 180 / std::numbers::pi;
    out += fmt::format(" b{}:{}", Cell(shot->transform().position()), turn(heading));
  }
  for (gameplay::MovingHazard* hazard : engine::FindObjectsOfType<gameplay::MovingHazard>())
    if (hazard->rotor) out += fmt::format(" h{}", turn(hazard->rotor->eulerAngles().z, RepeatDegrees(*hazard)));
  return out;
}

std::vector<Action> LevelSolver::Choices(int gravity, int floor, bool walks, bool wait) const {
  std::vector<Action> choices;
  for (int d = 0; d < 4; ++d)
    if (d != gravity) choices.push_back({Action::Kind::kSwipe, kDirections[d], 0});
  if (walks) {
    bool across = floor == 1 || floor == 3;
    choices.push_back({Action::Kind::kWalk, across ? "down" : "left", 0});
    choices.push_back({Action::Kind::kWalk, across ? "up" : "right", 0});
  }
  if (wait) choices.push_back({Action::Kind::kWait, "", 0});
  return choices;
}

Solution LevelSolver::Solve(const SolverLimits& limits, const std::function<bool(const std::vector<Action>&)>& accept) {
  struct Node {
    int moves = 0;
    int walks = 0;
    int free = 0;        ///< walks and waits: the second rank
    int waitsInRow = 0;  ///< waits since the cells last changed
    std::vector<Action> path;
    bool terminal = false;
    std::string key;
    std::string cells;
    int gravity = 0;
    int floor = 0;
  };
  // Fewest moves first, then fewest free actions, then the order found: the search is deterministic.
  using Rank = std::tuple<int, int, size_t>;
  std::priority_queue<Rank, std::vector<Rank>, std::greater<>> open;
  std::vector<Node> nodes;
  std::map<std::string, std::pair<int, int>> best;
  Solution solution;
  bool cut = false;       // some position was left unsearched
  bool cutShort = false;  // ... and not only for having more moves than the limit
  // Waiting a whole cycle of the devices brings back a moment already seen.
  const int waitsInRow = std::min(std::max(waitsPerCycle_ - 1, 0), limits.maxWaits);

  stops_ = limits.stops;
  std::vector<Outcome> starts;
  if (!Play({}, nullptr, starts)) return solution;
  const Outcome& start = starts.front();
  best[start.key] = {0, 0};
  Node first;
  first.key = start.key;
  first.cells = start.cells;
  first.gravity = start.gravity;
  first.floor = start.floor;
  nodes.push_back(first);
  open.push({0, 0, 0});

  struct Expansion {
    size_t node;
    std::vector<Action> choices;
    Probe probe;
  };
  std::vector<Expansion> batch;
  bool stopped = false;  // the node limit was reached
  const size_t jobs = static_cast<size_t>(std::max(limits.jobs, 1));
  while (!open.empty()) {
    // Told to quit, the search stops where it is: every copy made from now on would play nothing.
    if (engine::Application::QuitRequested()) {
      cut = cutShort = true;
      break;
    }
    // The cheapest positions are expanded together, each in a copy of its own. A child never costs less than its
    // parent, so a solution at the head of the queue, once the positions ahead of it have been expanded, has the
    // fewest moves; one found later in a batch waits for the next.
    batch.clear();
    while (!open.empty() && batch.size() < jobs) {
      const size_t index = std::get<2>(open.top());
      const Node& node = nodes[index];
      if (node.terminal && !batch.empty()) break;
      open.pop();
      if (node.terminal) {
        if (accept && !accept(node.path)) {
          if (solution.refused++ == 0) solution.refusedMoves = node.moves;
          if (limits.progress) {
            std::string line;
            for (const Action& a : node.path) line += ", " + a.ScriptLine(player_.frameSeconds());
            std::fprintf(stderr, "solver: passed over a solution of %d moves that does not replay: %s\n", node.moves,
                         line.c_str() + 2);
          }
          continue;
        }
        solution.found = true;
        solution.moves = node.moves;
        solution.actions = node.path;
        // Positions left for having more moves than the limit have more than this solution too.
        solution.complete = solution.exhausted = !cutShort;
        return solution;
      }
      if (best[node.key] < std::make_pair(node.moves, node.free)) continue;  // reached more cheaply since
      if (solution.expanded >= limits.maxNodes) {
        cut = cutShort = stopped = true;
        break;
      }
      ++solution.expanded;
      if (limits.progress && solution.expanded % limits.progress == 0)
        std::fprintf(stderr, "solver: %zu positions expanded, %zu known, %zu open, now at %d moves\n",
                     solution.expanded, best.size(), open.size(), node.moves);
      const bool wait = node.waitsInRow < waitsInRow;
      if (Timed() && !wait && waitsInRow < waitsPerCycle_ - 1)
        cut = cutShort = true;  // the cycle is longer than the limit
      const bool walk = limits.walks && node.walks < limits.maxWalks;
      if (limits.walks && !walk) cut = cutShort = true;  // walks beyond the limit are not tried
      Expansion expansion{index, Choices(node.gravity, node.floor, walk, wait), {}};
      if (Launch(node.path, expansion.choices, expansion.probe))
        batch.push_back(std::move(expansion));
      else
        cut = cutShort = true;  // no copy of the game could be made: the position stays unsearched
    }
    for (Expansion& expansion : batch) {
      std::vector<std::vector<Outcome>> tried;
      Collect(expansion.probe, tried);
      const Node node = nodes[expansion.node];
      for (size_t i = 0; i < expansion.choices.size(); ++i) {
        Action choice = expansion.choices[i];
        if (tried[i].empty()) {
          cut = cutShort = true;  // the trial broke off without a word: its road is unknown
          continue;
        }
        ++solution.played;
        for (const Outcome& after : tried[i]) {
          choice.frames = after.frames;
          if (limits.verbose) {
            std::string line;
            for (const Action& a : node.path) line += a.ScriptLine(player_.frameSeconds()) + ", ";
            std::fprintf(stderr, "[%s%s] -> %s%s%s moves %d\n", line.c_str(),
                         choice.ScriptLine(player_.frameSeconds()).c_str(), after.key.c_str(),
                         after.complete ? " complete" : "", after.failed ? " failed" : "", after.moves);
          }
          if (after.failed || (after.complete && !after.collected)) continue;
          Node child;
          child.moves = after.moves;
          child.walks = node.walks + (choice.kind == Action::Kind::kWalk ? 1 : 0);
          child.free = node.free + (choice.Free() ? 1 : 0);
          child.waitsInRow = choice.kind == Action::Kind::kWait && after.cells == node.cells ? node.waitsInRow + 1 : 0;
          child.path = node.path;
          child.path.push_back(choice);
          child.terminal = after.complete;
          child.key = after.key;
          child.cells = after.cells;
          child.gravity = after.gravity;
          child.floor = after.floor;
          if (child.moves > limits.maxMoves) {
            cut = true;
            continue;
          }
          if (!after.complete) {
            if (after.key == node.key) continue;
            auto found = best.find(after.key);
            if (found != best.end() && found->second <= std::make_pair(child.moves, child.free)) continue;
            best[after.key] = {child.moves, child.free};
          }
          nodes.push_back(child);
          open.push({child.moves, child.free, nodes.size() - 1});
        }
      }
    }
    if (stopped) break;
  }
  solution.complete = !cut;
  solution.exhausted = !cutShort;
  return solution;
}

bool LevelSolver::Check(const std::vector<Action>& actions, int& moves) {
  std::vector<Outcome> ends;
  if (!Play(actions, nullptr, ends)) return false;
  moves = ends.front().moves;
  return ends.front().complete && ends.front().collected;
}

}  // namespace solver
