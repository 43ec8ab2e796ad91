/*
 * Builds one page of world cards from the player's progress, then flips between the grid and the
 * carousel by activating one root and deactivating the other. Build finds the child objects that
 * ShowCarousel and ShowGrid use, so it has to run before either.
 */
#include "screens/pages/save_driven_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/progress/game_manager.h"
#include "screens/pages/level_card_carousel.h"
#include "screens/pages/menu_pages_screen.h"
#include "screens/pages/pages_names.h"
#include "screens/pages/world_card_panel.h"

namespace screens {

namespace {

engine::GameObject& ChildObject(const engine::Transform& parent, std::string_view path) {
  engine::Transform* child = parent.Find(path);
  if (!child)
    throw engine::NullReferenceError("SaveDrivenPanel: no child " + std::string(path) + " under " +
                                     parent.gameObject().name());
  return child->gameObject();
}

}  // namespace

void SaveDrivenPanel::Describe(engine::TypeInfo<SaveDrivenPanel>& type) {
  type.Field("gridParent", &SaveDrivenPanel::gridParent)
      .Field("gridCardPrefab", &SaveDrivenPanel::gridCardPrefab)
      .Method("ShowCarousel", &SaveDrivenPanel::ShowCarousel)
      .Method("ShowGrid", &SaveDrivenPanel::ShowGrid);
}

MenuPagesScreen* SaveDrivenPanel::PagesScreen() const { return pagesScreen.Get(); }

// Modes other than kExtraMode take every world; the extra page needs both a reward in the world's
// extra levels and those levels unlocked.
bool SaveDrivenPanel::WorldQualifies(int mode, int world) {
  if (mode != kExtraMode) return true;
  foundation::GameManager* game = foundation::GameManager::Instance();
  return game->CompletionQueries().HasRewardInExtraLevels(world) &&
         game->ProgressQueries().AreExtraLevelsUnlocked(world);
}

engine::Task<> SaveDrivenPanel::Build() {
  // Tabs pressed back and forth before the first build ends would otherwise build the page twice.
  if (buildStarted_) co_return;
  // Set before the first co_await, so a call made while this one is suspended already returns at
  // the check above.
  buildStarted_ = true;
  foundation::LoadingOverlay::Instance()->ShowUntilReleased();
  carouselRoot = &ChildObject(transform(), pages::kCarouselRootPath);
  carousel = ChildObject(carouselRoot->transform(), pages::kCarouselPath).GetComponent<LevelCardCarousel>();
  gridRoot = &ChildObject(transform(), pages::kGridRootPath);
  pagesScreen = engine::FindObjectOfType<MenuPagesScreen>();
  // Siblings 1 and 2 become modes 0 and 1. The loop below reads the mode, so it is set first.
  mode = transform().GetSiblingIndex() - 1;

  const int worlds = foundation::GameManager::Instance()->ProgressQueries().CountUnlockedWorlds();
  for (int w = 0; w < worlds; ++w) {
    if (!WorldQualifies(mode, w)) continue;
    engine::GameObject& card = engine::Instantiate(*gridCardPrefab, gridParent.Get());
    card.SetName(std::string(pages::kWorldCardName) + std::to_string(w));
    engine::Ref<WorldCardPanel> panel = card.GetComponent<WorldCardPanel>();
    // Waiting for each card keeps the shared card counter in world order: if world 0 makes 10
    // level cards, world 1 starts at index 10.
    co_await panel->BuildAsync(mode, w, this);
  }
  (void)carousel->BuildAsync(mode, pagesScreen.Get());
  // The carousel's task is not awaited, so this flag vouches for the world cards only.
  built = true;
}

void SaveDrivenPanel::ShowCarousel(int cardIndex) {
  carouselRoot->SetActive(true);
  gridRoot->SetActive(false);
  carousel->SelectCard(cardIndex);
}

void SaveDrivenPanel::ShowGrid() {
  gridRoot->SetActive(true);
  carouselRoot->SetActive(false);
}

}  // namespace screens
