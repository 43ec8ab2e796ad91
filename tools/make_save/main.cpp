// Writes a player's data folder with progress in it, as if the levels had been played: for screenshots and for
// runs of the scripted player from a save other than a fresh one. The game's own progress calls do the work, and
// each finished level unlocks what finishing it unlocks in the game.
//   make_save DIR [--through W-L | --all] [--stars 1..4 | --stars mixed]
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/services/player_prefs.h"
#include "foundation/progress/completion_queries.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "launch.h"

namespace {

using foundation::GameManager;

/// The moves that earn `stars` against the level's thresholds (t0 > t1 > t2; t2 earns four).
int MovesFor(const std::vector<int>& thresholds, int stars) {
  if (thresholds.size() < 3) return 1;
  switch (stars) {
    case 4:
      return thresholds[2];
    case 3:
      return thresholds[1];
    case 2:
      return thresholds[0];
    default:
      return thresholds[0] + 3;
  }
}

/// Finishes one level as the level-complete state would, then stores its result.
void Finish(GameManager& game, int world, int level, int stars) {
  game.SelectWorldAndLevel(world, level);
  const int mainCount = game.ProgressQueries().GetMainLevelCount(world);
  game.ProgressQueries().UnlockLevel(world, level);
  game.SetResumePoint(world, level);
  if (!game.LevelCatalog().IsExtraLevel(world, level)) {
    if (level == mainCount - 1) {
      game.ProgressQueries().UnlockExtraLevels(world);
      if (world + 1 < game.WorldCount()) game.ProgressQueries().UnlockLevel(world + 1, 0);
    } else {
      game.ProgressQueries().UnlockLevel(world, level + 1);
      game.SetResumePoint(world, level + 1);
    }
  }
  game.RecordLevelResult(MovesFor(game.LevelCatalog().GetLevelThresholds(level), stars), stars);
  game.CompletionQueries().MarkLevelCompleted(level);
}

}  // namespace

int main(int argc, char** argv) {
  apps::LaunchOptions options;
  options.headless = true;
  options.sound = false;
  options.language = "en";
  std::string through = "0-0", starsText = "mixed";
  bool all = false;
  CLI::App cli{"Writes a data folder with progress: make_save DIR [--through W-L | --all] [--stars N|mixed]"};
  cli.add_option("dir", options.dataDir, "The data folder to write (made fresh)")->required();
  cli.add_option("--through", through, "Finish every level up to this one, in order (W-L)")->capture_default_str();
  cli.add_flag("--all", all, "Finish every level of every world");
  cli.add_option("--stars", starsText, "Stars of each finished level: 1 to 4, or mixed")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  int lastWorld = 0, lastLevel = 0;
  if (!all && std::sscanf(through.c_str(), "%d-%d", &lastWorld, &lastLevel) != 2) {
    std::fprintf(stderr, "make_save: --through takes W-L, as 1-3, not '%s'\n", through.c_str());
    return 2;
  }
  const int fixedStars = starsText == "mixed" ? 0 : std::atoi(starsText.c_str());
  if (starsText != "mixed" && (fixedStars < 1 || fixedStars > 4)) {
    std::fprintf(stderr, "make_save: --stars takes 1 to 4 or mixed, not '%s'\n", starsText.c_str());
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto runtime = apps::Launch(options, error);
  if (!runtime) {
    std::fprintf(stderr, "make_save: %s\n", error.c_str());
    return 2;
  }
  engine::SceneManager::LoadScene(0);
  for (int i = 0; i < 10 && !GameManager::Instance(); ++i) runtime->Frame(1.0 / 60.0);
  GameManager* game = GameManager::Instance();
  if (!game) {
    std::fprintf(stderr, "make_save: the game did not boot\n");
    return 1;
  }
  for (int w = 0; w < game->WorldCount(); ++w) {
    if (!all && w > lastWorld) break;
    const int count = game->LevelCatalog().GetLevelCount(w);
    for (int l = 0; l < count; ++l) {
      if (!all && w == lastWorld && l > lastLevel) break;
      const int stars = fixedStars ? fixedStars : 1 + (w * 3 + l * 5) % 4;
      Finish(*game, w, l, stars);
    }
  }
  const bool saved = game->SaveProgress();
  engine::PlayerPrefs::Save();
  if (!saved) {
    std::fprintf(stderr, "make_save: the save file could not be written\n");
    return 1;
  }
  std::printf("make_save: progress written to %s\n", options.dataDir.c_str());
  return 0;
}
