/*
 * Fills the world list with one button per listed world and makes it again on each view toggle
 * while enabled. Start finds the container and runs the first Rebuild, which returns the old
 * icons, destroys the old buttons and sets up new ones. ListedWorlds and the label functions are
 * static and hold no state: the pager builds its pages from them, and the popup shares
 * ComposeLabel, so a change here shows in all three places.
 */
#include "screens/selection/world_list_screen.h"

#include "engine/core/world.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "screens/pages/pages_names.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/selection_names.h"
#include "screens/selection/world_button.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::GameManager;

namespace {

/// The current language's word for a base text, or the base text where no table has it.
std::string Word(std::string_view key) {
  std::string word = pages::Translate(key);
  return word.empty() ? std::string(key) : word;
}

}  // namespace

void WorldListScreen::Describe(engine::TypeInfo<WorldListScreen>& type) {
  type.Field("buttonPrefab", &WorldListScreen::buttonPrefab)
      .Method("Rebuild", &WorldListScreen::Rebuild)
      .Method("ShowAll", &WorldListScreen::ShowAll);
}

void WorldListScreen::OnEnable() {
  GameEventBus::StartListening(GameEvent::VariantToggled, {this, &WorldListScreen::Rebuild});
}

void WorldListScreen::OnDisable() {
  GameEventBus::StopListening(GameEvent::VariantToggled, {this, &WorldListScreen::Rebuild});
}

void WorldListScreen::Start() {
  content = transform().Find(selection::kWorldListContent);
  if (!content)
    throw engine::NullReferenceError("WorldListScreen: " + DebugPath() + " needs a child named " +
                                     std::string(selection::kWorldListContent) + " to hold its buttons");
  screen = engine::FindObjectOfType<ChapterSelectScreen>();
  Rebuild();
}

// The buttons also release their icons when destroyed. Whichever comes first clears the reference,
// so each icon goes back once.
void WorldListScreen::OnDestroy() { ReleaseButtonIcons(); }

void WorldListScreen::ReleaseButtonIcons() {
  // Null when the list is destroyed before Start has run; there are no buttons to release then.
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i)
    if (WorldButton* button = content->GetChild(i).GetComponent<WorldButton>()) button->ReleaseIcon();
}

void WorldListScreen::Rebuild() {
  if (!content) return;  // not started yet: Start builds the list
  // Must come before the destruction below, while the buttons can still be reached through the
  // container.
  ReleaseButtonIcons();
  // Goes from the last child to the first, so the remaining indices stay valid however soon a
  // destroyed child leaves its parent.
  for (int i = content->childCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i).gameObject());
  for (int world : ListedWorlds(GameManager::Instance()->worldVariant)) {
    engine::GameObject& entry = engine::Instantiate(*buttonPrefab, content.Get(), false);
    WorldButton* button = entry.GetComponent<WorldButton>();
    if (!button) throw engine::NullReferenceError("WorldListScreen: the button prefab carries no WorldButton");
    // The world is passed along with the label because a button's place in the list need not be
    // its world number.
    button->Setup(WorldLabel(world), world);
  }
}

void WorldListScreen::ShowAll() {
  // Activates direct children only; objects further down keep their own active flags.
  for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(true);
}

// Gives the worlds in ascending order. With four unlocked worlds and extra levels open in 1 and 3,
// the main view lists 0, 1, 2, 3 and the extra view 1, 3. The result can be empty in the extra
// view, and a position in it is not a world number.
std::vector<int> WorldListScreen::ListedWorlds(bool variant) {
  foundation::ProgressQueries& progress = GameManager::Instance()->ProgressQueries();
  std::vector<int> worlds;
  const int unlocked = progress.CountUnlockedWorlds();
  for (int world = 0; world < unlocked; ++world) {
    // World 0 is left out of the extra view without asking about its extra levels.
    if (variant && (world == 0 || !progress.AreExtraLevelsUnlocked(world))) continue;
    worlds.push_back(world);
  }
  return worlds;
}

std::string WorldListScreen::WorldLabel(int world) { return ComposeLabel(world, selection::kWorldSeparator); }

// The separator is the only difference between the callers: for world 2 the list gets the world
// word, a space, 2, a middle dot and the name, while the popup gets a line break in place of the
// dot.
std::string WorldListScreen::ComposeLabel(int world, std::string_view separator) {
  const std::string& name = GameManager::Instance()->LevelCatalog().GetWorldName(world);
  // World 0 shows its own word and no number, so the numbers that players see start at 1.
  if (world == 0) return Word(selection::kWorldZeroWordKey) + std::string(separator) + name;
  return Word(selection::kWorldWordKey) + std::string(selection::kWorldNumberJoiner) + std::to_string(world) +
         std::string(separator) + name;
}

}  // namespace screens
