// solver W-L: finds the fewest moves that take the level's collectible and reach its goal, by playing
// the real game headless, and writes them as a playtest script (tests/solutions/W-L.play).
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/content.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "launch.h"
#include "level_commands.h"
#include "level_solver.h"
#include "playtest.h"
#include "state_sources.h"

namespace {

// Writes the actions as the text of a playtest script. `frameSeconds` must be the frame length of
// the player that counted the walks, since an Action holds a walk's length in frames: 30 frames
// are half a second at 1/60 but a quarter at 1/120.
std::string Script(const std::string& level, const solver::Solution& solution, double frameSeconds) {
  std::string out = fmt::format("# Level {}: {} moves, the fewest that take the collectible and reach the goal{}.\n",
                                level, solution.moves, solution.complete ? "" : " that a search cut short could find");
  out += "# Found by tools/solver; played with playtest --level " + level + ".\n";
  const std::string settle = fmt::format("wait {}\n", solver::kSettleSeconds);
  out += "until rest\n";
  for (size_t i = 0; i < solution.actions.size(); ++i) {
    // Only touches get the settling pause. The search lets the same time pass before them, so
    // leaving it out here would play the touch at another moment than the one searched.
    if (solution.actions[i].Settles()) out += settle;
    out += solution.actions[i].ScriptLine(frameSeconds) + "\n";
    // Between actions the script waits for rest; after the last it waits for completion instead. A
    // swipe and then a walk give: until rest, wait 0.1, the swipe, until rest, wait 0.1, the walk,
    // until complete.
    out += i + 1 < solution.actions.size() ? "until rest\n" : "until complete\n";
  }
  return out;
}

/// The frame rates a solution is replayed at in CI.
constexpr int kReplayRates[] = {30, 60, 144};

/// Whether `script` plays level `level` (or `levelFile` in its place) to its end with the collectible, through the
/// scripted player at every rate of kReplayRates, a fresh run each.
bool Replays(const std::filesystem::path& folder, const std::string& script, const std::string& level,
             const std::string& levelFile) {
  std::error_code ec;
  // The playtest program is looked for beside the running solver, so the two must be in the same
  // folder whatever the working directory is.
  const std::filesystem::path playtest = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "playtest";
  const std::filesystem::path file = folder / "solution.play";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before playtest opens it. The added `state` line makes the final state the last thing printed,
  // which the test below relies on.
  std::ofstream(file) << script << "state\n";
  // The first rate that fails ends the loop, so a script refused at 30 is not run at 60 or 144.
  for (int fps : kReplayRates) {
    std::string command = fmt::format("'{}' --fps {} --level {}", playtest.string(), fps, level);
    if (!levelFile.empty())
      command += fmt::format(" --level-file '{}'", std::filesystem::absolute(levelFile, ec).string());
    command += fmt::format(" '{}' 2>/dev/null", file.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::string output, last;
    char buffer[4096];
    // Reads to the end of the output before pclose, so that playtest cannot block on a full pipe
    // while it is being waited for.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const bool ran = pclose(pipe) == 0;
    while (!output.empty() && output.back() == '\n') output.pop_back();
    // With the trailing newlines gone, this takes the text after the last one left. For a single
    // line rfind gives npos, and adding 1 wraps to 0, which keeps the whole output.
    last = output.substr(output.rfind('\n') + 1);
    if (!ran || last.find("\"state\":\"LevelCompleteState\"") == std::string::npos ||
        last.find("\"collected\":true") == std::string::npos)
      return false;
  }
  return true;
}

}  // namespace

// Exits with 0 for a solution that was found and checked, 1 when the level cannot start or no
// checked solution came out, and 2 when the level name or the setup fails.
int main(int argc, char** argv) {
  apps::LaunchOptions options;
  options.headless = true;
  options.language = "en";
  std::string levelName, out, levelFile;
  solver::SolverLimits limits;
  bool noWalks = false, noStops = false;
  int fps = 60;
  CLI::App cli{"Finds a level's fewest moves that take the collectible and reach the goal, on the real game."};
  cli.add_option("level", levelName, "The level, W-L")->required();
  cli.add_option("--out", out, "Write the solution as a playtest script here");
  cli.add_option("--level-file", levelFile, "Play this file in the level's place");
  // The limits are bound straight to the fields of SolverLimits, so the defaults shown in the
  // help, such as 24 moves, are the struct's own.
  cli.add_option("--max-moves", limits.maxMoves, "Try no more moves than this")->capture_default_str();
  cli.add_option("--max-walks", limits.maxWalks, "Try no more walks than this")->capture_default_str();
  cli.add_option("--max-waits", limits.maxWaits, "Try no more waits in a row than this")->capture_default_str();
  cli.add_option("--max-nodes", limits.maxNodes, "Expand no more positions than this")->capture_default_str();
  cli.add_option("--jobs", limits.jobs, "Search this many positions at once, each in a process of its own")
      ->capture_default_str()
      ->check(CLI::Range(1, 64));
  cli.add_option("--progress", limits.progress, "Report on the search after each this many positions expanded");
  cli.add_flag("--no-walks", noWalks, "Try swipes only");
  cli.add_flag("--no-stops", noStops, "Walk only to a wall, a ledge or a landing, never lifting part-way");
  cli.add_flag("--verbose", limits.verbose, "Print every action tried and where it led");
  cli.add_option("--fps", fps, "Frames a second of game time")->capture_default_str()->check(CLI::Range(1, 1000));
  CLI11_PARSE(cli, argc, argv);
  limits.walks = !noWalks;
  limits.stops = !noStops;

  int world = 0, level = 0;
  if (!playtest::ParseLevel(levelName, world, level)) {
    std::fprintf(stderr, "solver: the level is W-L, as 1-0, not '%s'\n", levelName.c_str());
    return 2;
  }
  // The last argument 0 keeps a driver already set in the environment. Both are set before Launch,
  // as SDL reads them when it starts up.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // mkdtemp replaces the X's in place, so this must be a writable array. Afterwards it holds the
  // real folder name, used for the game's data, for the replayed scripts and for the removal at
  // the end.
  char pattern[] = "/tmp/fallwise-solver-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::fprintf(stderr, "solver: cannot make a temporary data folder\n");
    return 2;
  }
  options.dataDir = pattern;
  int errors = 0;
  engine::Debug::SetEchoToStderr(false);
  engine::Debug::AddSink([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error || m.type == engine::LogType::Exception) {
      ++errors;
      std::fprintf(stderr, "solver: logged: %s\n", m.text.c_str());
    }
  });

  std::string error;
  auto runtime = apps::Launch(options, error);
  if (!runtime) {
    std::fprintf(stderr, "solver: %s\n", error.c_str());
    return 2;
  }
  engine::World::Get().SetDrawing(false);
  if (!levelFile.empty()) {
    std::error_code ec;
    std::filesystem::path file = std::filesystem::absolute(levelFile, ec);
    // The key is the level's content path, such as levels/1-0, and it is set before the first
    // scene loads.
    engine::Content::SetStandIn(fmt::format("levels/{}-{}", world, level), file);
  }
  playtest::Player player(*runtime, fps, options.seed);
  playtest::AddEngineState(player);
  playtest::AddLevelCommands(player);
  engine::SceneManager::LoadScene(0);
  player.Frame();

  auto began = std::chrono::steady_clock::now();
  solver::LevelSolver search(player, world, level);
  if (!search.Start(error)) {
    std::fprintf(stderr, "solver: %s\n", error.c_str());
    return 1;
  }
  // A solution counts only if it replays at every frame rate CI plays it at; the search passes over one that
  // does not.
  auto replays = [&](const std::vector<solver::Action>& actions) {
    // Only the actions are filled in, so the heading of this trial script says 0 moves; that is
    // just a comment line. The commands are the same ones written out at the end.
    solver::Solution candidate;
    candidate.actions = actions;
    return Replays(pattern, Script(levelName, candidate, player.frameSeconds()), levelName, levelFile);
  };
  solver::Solution solution = search.Solve(limits, replays);
  int checkedMoves = -1;
  // Check runs only if something was found, and its move count must agree with the search's. It
  // plays in this process at the rate of --fps, apart from the replays at the fixed rates.
  bool checked = solution.found && search.Check(solution.actions, checkedMoves) && checkedMoves == solution.moves;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // The result is one line of JSON, printed whether or not a solution was found. Without --out the
  // script follows it on stdout, so a reader must split off the first line.
  std::printf(
      "{\"level\":\"%s\",\"found\":%s,\"moves\":%d,\"complete\":%s,\"exhausted\":%s,\"checked\":%s,\"expanded\":%zu,"
      "\"played\":%zu,\"timed\":%s,\"refused\":%zu,\"refusedMoves\":%d,\"seconds\":%.1f}\n",
      levelName.c_str(), solution.found ? "true" : "false", solution.moves, solution.complete ? "true" : "false",
      solution.exhausted ? "true" : "false", checked ? "true" : "false", solution.expanded, solution.played,
      search.Timed() ? "true" : "false", solution.refused, solution.refusedMoves, seconds);
  if (solution.found) {
    std::string script = Script(levelName, solution, player.frameSeconds());
    if (out.empty()) {
      std::fputs(script.c_str(), stdout);
    } else {
      std::ofstream(out) << script;
    }
  }
  // The runtime goes first because its data folder is removed next; `player` was built on it and
  // must not be used from here on. A failed removal is only noted in `ec` and leaves the exit
  // status alone.
  runtime.reset();
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
  return solution.found && checked ? 0 : 1;
}
