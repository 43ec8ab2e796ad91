/*
 * Fills one world card: it loads the world's picture, sets the title, makes a level card for each
 * level that belongs to the page's mode, and then fits the grid's spacing in a coroutine. The
 * level cards take their indices from the owning panel's counter, which runs on across worlds, so
 * cards have to be built one at a time. The loaded picture is held in worldArt until the pages
 * close or the card is destroyed.
 */
#include "screens/pages/world_card_panel.h"

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/localisation/localized_text_root.h"
#include "foundation/progress/game_manager.h"
#include "foundation/save/save_data.h"
#include "screens/pages/level_card_button.h"
#include "screens/pages/menu_pages_screen.h"
#include "screens/pages/pages_names.h"
#include "screens/pages/save_driven_panel.h"

namespace screens {

using foundation::GameManager;

void WorldCardPanel::Describe(engine::TypeInfo<WorldCardPanel>& type) {
  type.Field("worldArtImage", &WorldCardPanel::worldArtImage)
      .Field("titleText", &WorldCardPanel::titleText)
      .Field("levelCardPrefab", &WorldCardPanel::levelCardPrefab);
}

// A grid 1000 wide with cells of 170 has 150 left over, which makes six gaps of 25. Cells wider
// than a fifth of the grid give a negative gap.
float WorldCardPanel::FitGap(float gridWidth, float cellWidth) {
  return (gridWidth - kCardsPerRow * cellWidth) / (kCardsPerRow + 1);
}

engine::Task<> WorldCardPanel::BuildAsync(int mode, int world, SaveDrivenPanel* panel) {
  engine::Transform* container = transform().Find(pages::kWorldCardGridPath);
  if (!container) throw engine::NullReferenceError("WorldCardPanel: no level grid under " + DebugPath());
  GameManager* game = GameManager::Instance();
  const int mainCount = game->ProgressQueries().GetMainLevelCount(world);

  const std::string key = std::string(pages::kWorldArtPrefix) + game->LevelCatalog().GetWorldKey(world);
  foundation::SpriteRef art = co_await foundation::AssetLoader::LoadAsync<engine::Sprite>(key);
  if (!art) throw engine::NullReferenceError("WorldCardPanel: the picture " + key + " could not be loaded");
  // Kept so that ReleaseSprite can hand the same reference back to the loader.
  worldArt = art;
  worldArtImage->SetSprite(art.Get());

  titleText->SetText(world == 0 ? pages::Translate(pages::kWorldZeroTitleKey)
                                : pages::Translate(pages::kWorldTitleKey) + std::string(pages::kWorldTitleSeparator) +
                                      std::to_string(world));

  engine::Ref<SaveDrivenPanel> owner = panel;
  engine::Ref<MenuPagesScreen> menu = owner->PagesScreen();
  for (const foundation::LevelDefinition& level : game->CompletionQueries().GetWorldDefinition(world).levels) {
    const int id = level.levelId;
    // With a main count of 10, id 9 goes on the main page and id 10 on the extra page. The extra
    // page also leaves out the world entry; a mode that is neither takes every level.
    const bool qualifies = mode == SaveDrivenPanel::kMainMode ? id < mainCount
                           : mode == SaveDrivenPanel::kExtraMode
                               ? id != foundation::LevelKey::kWorldEntry && id >= mainCount
                               : true;
    if (!qualifies) continue;
    engine::GameObject& made = engine::Instantiate(*levelCardPrefab, container);
    made.SetName(pages::CardName(pages::kLevelCardName, world, id));
    engine::Ref<LevelCardButton> card = made.GetComponent<LevelCardButton>();
    const int n = owner->CardCounter();
    // The world entry is tested first, so it counts as locked without a progress query.
    const bool unlocked = id != foundation::LevelKey::kWorldEntry && game->ProgressQueries().IsLevelUnlocked(world, id);
    card->LevelButton::Setup(world, level, *menu->AssetGroup(), unlocked);
    card->cardIndex = n;
    // Only levels that got a card advance the counter, so skipped levels leave no holes in the
    // running index.
    owner->SetCardCounter(n + 1);
  }
  menu->AddPagesClosing({this, &WorldCardPanel::ReleaseSprite});
  StartCoroutine(SpacingRoutine(container->GetComponent<engine::ui::GridLayoutGroup>()));
  // Comes after the loop so that the level cards just made are under the canvas when its texts are
  // localised.
  if (auto* canvas = GetComponentInParent<engine::ui::Canvas>(true)) {
    if (auto* root = canvas->GetComponent<foundation::LocalizedTextRoot>()) root->ApplyRecursive(canvas->transform());
  }
}

engine::Coroutine WorldCardPanel::SpacingRoutine(engine::Ref<engine::ui::GridLayoutGroup> grid) {
  // The grid's width is read after a wait of one frame's time, as a layout may not have sized a
  // new card yet.
  co_await engine::WaitForSeconds(engine::Time::deltaTime());
  try {
    auto* rect = grid->GetComponent<engine::ui::RectTransform>();
    const float gap = FitGap(rect->rect().width, grid->cellSize().x);
    grid->SetSpacing({gap, grid->spacing().y});
    // Spacing falls only between cells, which makes four gaps for five cells. Moving the grid
    // right by one gap makes the fifth at the left edge and leaves the sixth at the right.
    rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2(gap, 0));
  } catch (const std::exception& error) {
    // A failure here costs only the fitted spacing; the card stays usable and the reason goes to
    // the log.
    engine::Debug::Log(std::string(kSpacingFailed) + error.what());
  }
}

void WorldCardPanel::ReleaseSprite() {
  // Both the closing of the pages and OnDestroy come here. Clearing the reference below makes the
  // later call do nothing, so the picture is released once.
  if (!worldArt) return;
  foundation::AssetLoader::Release(worldArt);
  worldArt = nullptr;
}

}  // namespace screens
