/*
 * Fills a pager with level cards and keeps the highlight, the world picture and the description in
 * step with its page. BuildAsync comes first: it finds the scene objects, loads the pictures,
 * creates the cards and sets ready, which Update waits for. An index into entries doubles as the
 * pager's page number and as SelectCard's argument. SelectCard and OnPageSettled both set current
 * and finish through RefreshCurrent.
 */
#include "screens/pages/level_card_carousel.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/assets/theme_asset_group.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/progress/game_manager.h"
#include "foundation/save/save_data.h"
#include "screens/pages/level_card_view.h"
#include "screens/pages/menu_pages_screen.h"
#include "screens/pages/pages_names.h"
#include "screens/pages/save_driven_panel.h"
#include "screens/selection/selection_names.h"

namespace screens {

using foundation::GameManager;

void LevelCardCarousel::Describe(engine::TypeInfo<LevelCardCarousel>& type) {
  type.Field("cardPrefab", &LevelCardCarousel::cardPrefab)
      .Field("descriptionText", &LevelCardCarousel::descriptionText)
      .Field("moreIndicator", &LevelCardCarousel::moreIndicator)
      .Field("loadingContent", &LevelCardCarousel::loadingContent)
      .Field("content", &LevelCardCarousel::content)
      .Field("backButton", &LevelCardCarousel::backButton)
      .Method("OnPageSettled", &LevelCardCarousel::OnPageSettled)
      .Method("SelectCard", &LevelCardCarousel::SelectCard);
}

void LevelCardCarousel::ShowContent() {
  content->SetActive(true);
  loadingContent->SetActive(false);
}

void LevelCardCarousel::FindPager() {
  engine::Transform* holder = transform().Find(pages::kPagerPath);
  if (!holder) throw engine::NullReferenceError("LevelCardCarousel: no pager under " + DebugPath());
  pager = holder->GetComponent<ui_controls::PageSnapBase>();
  if (!pager) throw engine::NullReferenceError("LevelCardCarousel: " + holder->DebugPath() + " has no pager");
}

engine::Task<> LevelCardCarousel::BuildAsync(int mode, MenuPagesScreen* pages) {
  ShowContent();
  engine::Transform* picture = transform().parent()->Find(pages::kWorldImagePath);
  if (!picture) throw engine::NullReferenceError("LevelCardCarousel: no world picture beside " + DebugPath());
  worldImage = picture->GetComponent<engine::ui::Image>();
  FindPager();
  cardContainer = pager->transform().Find(pages::kCardContainerPath);
  textRect = descriptionText->GetComponent<engine::ui::RectTransform>();
  viewportRect = descriptionText->transform().parent()->GetComponent<engine::ui::RectTransform>();

  engine::Ref<MenuPagesScreen> menu = pages;
  if (!spritesLoaded) {
    if (!menu || !menu->AssetGroup())
      throw engine::NullReferenceError("LevelCardCarousel: no paged menu with card art");
    worldSprites = co_await foundation::ThemeAssetGroup::LoadWorldSpritesAsync(mode != SaveDrivenPanel::kMainMode);
  }

  GameManager* game = GameManager::Instance();
  const int worlds = game->ProgressQueries().CountUnlockedWorlds();
  for (int w = 0; w < worlds; ++w) {
    // The same worlds as the page's world cards, so that a level card's running index finds its own card.
    if (!SaveDrivenPanel::WorldQualifies(mode, w)) continue;
    const foundation::WorldDefinition& definition = game->CompletionQueries().GetWorldDefinition(w);
    const int mainCount = game->ProgressQueries().GetMainLevelCount(w);
    for (const foundation::LevelDefinition& level : definition.levels) {
      const int id = level.levelId;
      // With a main count of 10, the main mode keeps ids below 10 and the extra mode ids from 10
      // up, the latter without the world entry and only where the world's extra levels are
      // unlocked.
      if (mode == SaveDrivenPanel::kMainMode && id >= mainCount) continue;
      if (mode == SaveDrivenPanel::kExtraMode && (id < mainCount || id == foundation::LevelKey::kWorldEntry ||
                                                  !game->ProgressQueries().AreExtraLevelsUnlocked(w)))
        continue;
      engine::GameObject& made = engine::Instantiate(*cardPrefab, cardContainer.Get());
      made.SetName(pages::CardName(pages::kCarouselCardName, w, id));
      engine::Ref<LevelCardView> card = made.GetComponent<LevelCardView>();
      // The entry stores the address of the level record, not a copy, so the world definitions
      // must stay in place as long as the entries are used.
      entries.push_back({w, &level, card});
      const bool unlocked = id != foundation::LevelKey::kWorldEntry && game->ProgressQueries().IsLevelUnlocked(w, id);
      card->Setup(w, level, *menu->AssetGroup(), unlocked);
    }
  }
  menu->AddPagesClosing({this, &LevelCardCarousel::ReleaseSprites});
  pager->SetCurrentPage(0);
  moreIndicator->SetActive(false);
  // An empty carousel has no card to show, and must still let the overlay go.
  if (!entries.empty()) OnPageSettled();
  // Set only after the rectangles and cards exist, since Update reads the rectangles without a
  // null test.
  ready = true;
  spritesLoaded = true;
  foundation::LoadingOverlay::Instance()->Release();
}

void LevelCardCarousel::OnDestroy() {
  ready = false;
  // Pictures still held when the scene goes without the menu's closing call are handed back here.
  ReleaseSprites();
}

void LevelCardCarousel::Update() {
  if (!ready) return;
  if (engine::Application::Platform() == engine::RuntimePlatform::Android &&
      engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    backButton->onClick.Invoke();
    return;
  }
  // The pager lays its pages out again when it starts or is shown, which puts the highlighted card back in line.
  if (current.card) current.card->Highlight();
  UpdateMoreIndicator();
}

// The first test goes by height alone and turns the mark on for text taller than the viewport; the
// last must follow it to allow for the scroll position.
void LevelCardCarousel::UpdateMoreIndicator() {
  const float textHeight = textRect->sizeDelta().y;
  const float viewHeight = viewportRect->sizeDelta().y;
  const float textY = textRect->localPosition().y;
  if (textHeight <= viewHeight) {
    moreIndicator->SetActive(false);
  } else if (!moreIndicator->activeSelf()) {
    moreIndicator->SetActive(true);
  }
  // With text 500 high in a viewport of 200, textY 100 gives 500 - (100 - 100) = 500 and the mark
  // stays; textY 400 gives 500 - (400 - 100) = 200, and 200 >= 200 hides it.
  if (moreIndicator->activeSelf() && viewHeight >= textHeight - (textY - viewHeight * 0.5f))
    moreIndicator->SetActive(false);
}

void LevelCardCarousel::SelectCard(int cardIndex) {
  if (!pager) FindPager();
  // at() throws for an index outside the entries, a negative one included since the cast makes it
  // huge, before the pager moves or a card changes.
  const Entry& chosen = entries.at(static_cast<size_t>(cardIndex));
  const int page = pager->GetCurrentPage();
  // The card being left is shrunk here because the target may be many pages away, while
  // OnPageSettled resets only direct neighbours.
  if (page != cardIndex && page >= 0 && page < static_cast<int>(entries.size())) {
    engine::Ref<LevelCardView> shown = entries[static_cast<size_t>(page)].card;
    if (shown->transform().localScale().x > 1) shown->Normal();
  }
  pager->startPage = cardIndex;
  pager->GoToPage(cardIndex);
  current = chosen;
  RefreshCurrent();
}

// With five cards, settling on page 3 (counted from 0) resets cards 2 and 4 if they are enlarged;
// the first and last pages lack a neighbour on one side. A page outside the entries leaves current
// as it was.
void LevelCardCarousel::OnPageSettled() {
  const int p = pager->GetCurrentPage();
  if (p < 0 || p >= static_cast<int>(entries.size())) return;
  current = entries[static_cast<size_t>(p)];
  if (p > 0) {
    engine::Ref<LevelCardView> before = entries[static_cast<size_t>(p - 1)].card;
    if (before->transform().localScale().x > 1) before->Normal();
  }
  if (p + 1 < static_cast<int>(entries.size())) {
    engine::Ref<LevelCardView> after = entries[static_cast<size_t>(p) + 1].card;
    if (after->transform().localScale().x > 1) after->Normal();
  }
  RefreshCurrent();
}

// Needs current to hold a card and a level, so callers set it first.
void LevelCardCarousel::RefreshCurrent() {
  current.card->Highlight();
  // A world past the loaded pictures, or any world once they are released, keeps the picture
  // already shown.
  if (current.world < static_cast<int>(worldSprites.size()))
    worldImage->SetSprite(worldSprites[static_cast<size_t>(current.world)].Get());
  const bool completed =
      GameManager::Instance()->CompletionQueries().IsLevelCompleted(current.world, current.level->levelId);
  descriptionText->SetText(completed ? current.level->description : std::string(selection::kLockedLabel));
}

// Clearing the list makes a second call release nothing, which lets the closing handler and
// OnDestroy both call it.
void LevelCardCarousel::ReleaseSprites() {
  for (const foundation::SpriteRef& sprite : worldSprites) foundation::AssetLoader::Release(sprite);
  worldSprites.clear();
}

}  // namespace screens
