/*
 * Builds and steers a pager whose pages each show one unlocked level. Build replaces the pages and
 * sets the pager on the wanted level, BuildAsync loads the pictures of pages that Build has made,
 * and OnPageChanged passes a turn of the pager on to the selection screen. Page and level numbers
 * can differ, so the level stored in each header links the two.
 */
#include "screens/selection/level_list_panel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/level_panel_header.h"
#include "screens/selection/selection_names.h"

namespace screens {

using foundation::GameManager;

void LevelListPanel::Describe(engine::TypeInfo<LevelListPanel>& type) {
  type.Field("pagePrefab", &LevelListPanel::pagePrefab)
      .Field("backButton", &LevelListPanel::backButton)
      .Method("Close", &LevelListPanel::Close)
      .Method("OnPageChanged", &LevelListPanel::OnPageChanged);
}

void LevelListPanel::Awake() {
  screen = engine::FindObjectOfType<ChapterSelectScreen>();
  snapHolder = transform().Find(selection::kSnapHolder);
  pageSnap = snapHolder->GetComponent<ui_controls::HorizontalPageSnap>();
  content = snapHolder->Find(selection::kPagesContainer);
}

void LevelListPanel::Update() {
  if (engine::Application::Platform() == engine::RuntimePlatform::Android &&
      engine::Input::GetKeyDown(engine::KeyCode::Escape) && backButton)
    backButton->onClick.Invoke();
}

// worldNumber gives the main level count and the page names, while unlock state and titles are
// read for the current world, so both must be the same world here.
void LevelListPanel::Build(int worldNumber, int level, int count, bool variant) {
  GameManager* game = GameManager::Instance();
  const int mainCount = game->ProgressQueries().GetMainLevelCount(worldNumber);
  // The old pages leave the content at once, so that the pager counts only the new ones.
  for (int i = content->childCount() - 1; i >= 0; --i) {
    // Running from the last child down keeps the remaining indices valid as each page is detached.
    engine::GameObject& old = content->GetChild(i).gameObject();
    old.transform().SetParent(nullptr, false);
    old.SetActive(false);
    engine::Destroy(old);
  }
  world = worldNumber;
  variantView = variant;
  for (int j = 0; j < count; ++j) {
    // With 10 main levels and a count of 13, the main view covers levels 0 to 9 and the variant
    // view 10 to 12. Locked levels get no page: if only 0 and 2 are open, level 2 is on page 1.
    if (variant && j < mainCount) continue;
    if (!game->ProgressQueries().IsLevelUnlockedInCurrentWorld(j)) continue;
    if (j >= mainCount && !variant) break;
    engine::GameObject& page = engine::Instantiate(*pagePrefab, content.Get(), false);
    page.SetName(std::string(selection::kPageName) + std::to_string(worldNumber) +
                 std::string(selection::kLevelSeparator) + std::to_string(j));
    page.GetComponent<LevelPanelHeader>()->Setup(game->LevelCatalog().GetLevelNameInCurrentWorld(j), j);
  }
  // On the level's page, or else the first: the pager never rests on a page that is gone.
  if (content->childCount() > 0) Place(std::max(PageOfLevel(level), 0));
}

int LevelListPanel::PageOfLevel(int level) const {
  for (int i = 0; i < content->childCount(); ++i) {
    LevelPanelHeader* header = content->GetChild(i).GetComponent<LevelPanelHeader>();
    if (header && header->level == level) return i;
  }
  return -1;
}

void LevelListPanel::Place(int page) {
  // OnPageChanged returns early while this flag is set, so a change reported during these calls
  // does not select a level.
  placing = true;
  pageSnap->SetCurrentPage(page);
  pageSnap->UpdateLayout();
  placing = false;
}

engine::Task<> LevelListPanel::BuildAsync(int level, bool variant, bool placeOnly) {
  variantView = variant;
  const int page = PageOfLevel(level);
  // A missing page is tolerated when only placing, but is an error when loading.
  if (placeOnly) {
    if (page >= 0) Place(page);
    co_return;
  }
  if (page < 0)
    throw std::out_of_range("LevelListPanel: level " + std::to_string(level) + " of world " + std::to_string(world) +
                            " has no page");
  engine::Ref<LevelPanelHeader> shown = content->GetChild(page).GetComponent<LevelPanelHeader>();
  // The wanted page loads before the others, which are then started without being waited for.
  co_await shown->LoadAsync();
  for (int i = 0; i < content->childCount(); ++i)
    if (i != page) (void)content->GetChild(i).GetComponent<LevelPanelHeader>()->LoadAsync();
  Place(PageOfLevel(level));
}

void LevelListPanel::OnPageChanged() {
  if (placing || !screen) return;
  const int page = pageSnap->GetCurrentPage();
  if (page < 0 || page >= content->childCount()) return;
  screen->SelectLevel(content->GetChild(page).GetComponent<LevelPanelHeader>()->level);
}

}  // namespace screens
