/*
 * Lists the unlocked worlds as entries and carries a choice to the screen, the world pager and its
 * dots. Start finds the two pagers by object name, makes the entries and calls Refresh, which can
 * be called again to put the popup's own pager on the current world. An entry's tap comes back
 * through SelectWorld, which updates everything and hides the popup. The popup is only
 * deactivated, so its entries and references last until the next opening.
 */
#include "screens/selection/world_list_popup.h"

#include "engine/assets/resources.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/page_indicator_dots.h"
#include "screens/selection/select_button.h"
#include "screens/selection/selection_names.h"
#include "screens/selection/world_list_pager.h"
#include "screens/selection/world_list_screen.h"

namespace screens {

using foundation::GameManager;

void WorldListPopup::Describe(engine::TypeInfo<WorldListPopup>& type) {
  type.Field("buttonPrefab", &WorldListPopup::buttonPrefab)
      .Field("content", &WorldListPopup::content)
      .Method("Refresh", &WorldListPopup::Refresh)
      .Method("SelectWorld", &WorldListPopup::SelectWorld)
      .Method("Close", &WorldListPopup::Close);
}

// Gives null both when no object has the name and when the object has no snap component.
ui_controls::HorizontalPageSnap* WorldListPopup::FindPager(std::string_view name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object ? object->GetComponent<ui_controls::HorizontalPageSnap>() : nullptr;
}

std::string WorldListPopup::EntryLabel(int world) {
  return WorldListScreen::ComposeLabel(world, selection::kPopupSeparator);
}

void WorldListPopup::Start() {
  screen = engine::FindObjectOfType<ChapterSelectScreen>();
  listPager = FindPager(selection::kPopupPagerObject);
  worldPager = FindPager(selection::kWorldPagerObject);
  // A scene can hold several sets of dots, the popup's own among them, so the set is matched by
  // the pager it follows.
  for (PageIndicatorDots* found : engine::FindObjectsOfType<PageIndicatorDots>())
    if (worldPager && found->pageSnap == worldPager) dots = found;
  if (!dots) dots = engine::FindObjectOfType<PageIndicatorDots>();

  GameManager* game = GameManager::Instance();
  const int worlds = game->ProgressQueries().CountUnlockedWorlds();
  // Creation order matters: SelectButton reports its sibling index as the world, so no world may
  // be skipped here, not even one without an icon.
  for (int world = 0; world < worlds; ++world) {
    engine::GameObject& entry = engine::Instantiate(*buttonPrefab, content.Get(), false);
    // A missing picture gives no sprite: the entry goes without an icon.
    engine::Sprite* icon = engine::Resources::Load<engine::Sprite>(std::string(selection::kPopupIconPrefix) +
                                                                   game->LevelCatalog().GetWorldKey(world));
    SelectButton* button = entry.GetComponent<SelectButton>();
    if (!button) throw engine::NullReferenceError("WorldListPopup: the entry prefab carries no SelectButton");
    // Setup binds the entry's components itself, so this works even if the entry's Awake has not
    // run yet.
    button->Setup(EntryLabel(world), icon);
  }
  Refresh();
}

void WorldListPopup::Refresh() {
  // Looked up again when empty, so that Refresh also works when called ahead of Start.
  if (!listPager) listPager = FindPager(selection::kPopupPagerObject);
  if (!screen) screen = engine::FindObjectOfType<ChapterSelectScreen>();
  const int page = screen->CurrentPage();
  // Also where the pager goes when it starts, for a popup opened for the first time.
  listPager->startPage = page;
  listPager->SetCurrentPage(page);
  listPager->UpdateLayout();
}

void WorldListPopup::SelectWorld(int world) {
  // Raised before the screen changes, so that the next world button click is swallowed and cannot
  // replace the world chosen here.
  screen->SetSuppressWorldButtonClick(true);
  screen->ShowPage(world);
  // The pager's pages need not be the worlds: in the extra-level view world 0 has none.
  WorldListPager* pager = worldPager ? worldPager->GetComponent<WorldListPager>() : nullptr;
  // With pages for worlds 1 and 3, choosing world 3 gives page 1 and choosing world 0 gives -1.
  // Without a WorldListPager the page number is taken to be the world.
  const int page = pager ? pager->PageOfWorld(world) : world;
  // A world without a page leaves the pager and dots where they are; the screen has already moved
  // to it.
  if (worldPager && page >= 0) {
    // Has to come before the jump, while GetCurrentPage still gives the old page.
    if (dots) dots->Highlight(worldPager->GetCurrentPage(), page);
    worldPager->JumpToPage(page);
  }
  gameObject().SetActive(false);
}

}  // namespace screens
