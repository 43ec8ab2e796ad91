/*
 * Runs the selection screen from scene start to scene exit. Awake settles the world, level and
 * view from the shared GameManager; StartAsync then collects the pages, waits for the first
 * background, shows the world and scrolls to the level, while the other backgrounds load on their
 * own. ShowPage, SelectLevel, OpenLevel and ToggleVariant carry the player's choices afterwards,
 * writing them back to GameManager and the resume point. The initialising flag makes scrolling
 * immediate until setup ends, and the leaving flag makes late background loads give their sprite
 * back. The loading overlay raised in Awake is released at the end of either start path.
 */
#include "screens/selection/chapter_select_screen.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/coroutine_delays.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/progress/completion_queries.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "screens/selection/level_grid_panel.h"
#include "screens/selection/level_list_panel.h"
#include "screens/selection/rect_viewport_mapper.h"
#include "screens/selection/selection_names.h"
#include "screens/selection/world_list_pager.h"
#include "screens/selection/world_list_popup.h"
#include "screens/selection/world_list_screen.h"

namespace screens {

using foundation::AssetLoader;
using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::GameManager;

namespace {
// The asset key is the shared prefix followed by the catalog's key for the world, so the world
// index must be one the catalog knows.
std::string BackgroundKey(int world) {
  return std::string(selection::kBackgroundPrefix) + GameManager::Instance()->LevelCatalog().GetWorldKey(world);
}
}  // namespace

// The strings are separate from the C++ identifiers, so renaming a member does not rename its key.
// References that the screen finds for itself, such as scrollRect, clickPlayer and viewportMapper,
// are left out of the list.
void ChapterSelectScreen::Describe(engine::TypeInfo<ChapterSelectScreen>& type) {
  type.Field("worldListPopupObject", &ChapterSelectScreen::worldListPopupObject)
      .Field("levelPanelObject", &ChapterSelectScreen::levelPanelObject)
      .Field("starsCounterText", &ChapterSelectScreen::starsCounterText)
      .Field("worldListPager", &ChapterSelectScreen::worldListPager)
      .Field("worldListScreen", &ChapterSelectScreen::worldListScreen)
      .Field("levelListPanel", &ChapterSelectScreen::levelListPanel)
      .Field("levelsCounterText", &ChapterSelectScreen::levelsCounterText)
      .Field("tutorialLockedObject", &ChapterSelectScreen::tutorialLockedObject)
      .Field("extraLevelsMarker", &ChapterSelectScreen::extraLevelsMarker)
      .Field("tutorialDoneObject", &ChapterSelectScreen::tutorialDoneObject)
      .Field("tutorialPanelObject", &ChapterSelectScreen::tutorialPanelObject)
      .Field("backBlockingObject", &ChapterSelectScreen::backBlockingObject)
      .Field("backButtonObject", &ChapterSelectScreen::backButtonObject)
      .Method("Back", &ChapterSelectScreen::Back)
      .Method("OpenWorldList", &ChapterSelectScreen::OpenWorldList)
      .Method("OpenPages", &ChapterSelectScreen::OpenPages)
      .Method("ToggleVariant", &ChapterSelectScreen::ToggleVariant)
      .Method("ShowPage", &ChapterSelectScreen::ShowPage)
      .Method("SelectLevel", &ChapterSelectScreen::SelectLevel)
      .Method("OpenLevel", &ChapterSelectScreen::OpenLevel);
}

void ChapterSelectScreen::OnEnable() {
  variantView = GameManager::Instance()->worldVariant;
  // OnDisable removes the same event and handler pairs; a listener added here needs its
  // counterpart there, or the bus would keep calling a disabled screen.
  GameEventBus::StartListening(GameEvent::VariantToggled, {this, &ChapterSelectScreen::RefreshResumePoint});
  GameEventBus::StartListening(GameEvent::SceneLeaving, {this, &ChapterSelectScreen::ReleaseAssets});
}

void ChapterSelectScreen::OnDisable() {
  GameEventBus::StopListening(GameEvent::VariantToggled, {this, &ChapterSelectScreen::RefreshResumePoint});
  GameEventBus::StopListening(GameEvent::SceneLeaving, {this, &ChapterSelectScreen::ReleaseAssets});
}

void ChapterSelectScreen::Awake() {
  // Covers the screen while StartAsync waits for the first background; ReleaseOverlayOrContinue or
  // OpenStartLevel takes it away.
  if (foundation::LoadingOverlay* overlay = foundation::LoadingOverlay::Instance()) overlay->ShowUntilReleased();
  if (engine::GameObject* clicks = engine::GameObject::Find(selection::kClickPlayerObject))
    clickPlayer = clicks->GetComponent<foundation::RandomClipPlayer>();
  viewportMapper = GetComponent<RectViewportMapper>();
  GameManager* game = GameManager::Instance();
  if (game->continueRequested) {
    currentLevel = game->ResumeLevel();
    if (worldListPopupObject) worldListPopupObject->SetActive(false);
  } else {
    currentLevel = game->currentLevel;
  }
  // A page of -1 means that no world was asked for, so the resume world is used. Any other value
  // is a single request: it is read once and reset to -1, so that the next visit does not open the
  // same world again.
  if (game->pageToOpen == -1) {
    currentPage = game->ResumeWorld();
  } else {
    currentPage = game->pageToOpen;
    game->pageToOpen = -1;
  }
  // Continue opens the view that holds the resume level.
  if (game->continueRequested && currentPage >= 0 && currentPage < game->LevelCatalog().GetWorldCount() &&
      currentLevel >= 0 && currentLevel < game->LevelCatalog().GetLevelCount(currentPage)) {
    // Both the shared flag and the local copy change, because button lookups pass variantView
    // together with the level and the two have to agree. The range checks before this keep the
    // catalog from being asked about a level that the world does not have.
    game->worldVariant = game->LevelCatalog().IsExtraLevel(currentPage, currentLevel);
    variantView = game->worldVariant;
  }
}

engine::Task<> ChapterSelectScreen::StartAsync() {
  GameManager* game = GameManager::Instance();
  foundation::ProgressQueries& progress = game->ProgressQueries();
  if (progress.IsLevelUnlocked(0, 5)) {
    if (tutorialDoneObject) tutorialDoneObject->SetActive(true);
  } else if (tutorialLockedObject) {
    tutorialLockedObject->SetActive(false);
  }
  game->introZoomSeen = false;
  pages.clear();
  levelGrids.clear();
  pagesContainer = transform().Find(selection::kPagesContainer);
  backgroundImage = pagesContainer->GetComponent<engine::ui::Image>();
  scrollRect = GetComponent<engine::ui::ScrollRect>();
  scrollMover = GetComponent<ui_controls::ScrollRectTweenMover>();
  contentPicker = engine::FindObjectOfType<gameplay::WorldContentPicker>();
  // A screen of 1080 by 2400 has an aspect of 0.45, which is below 0.5625, so its pages grow to
  // 1.1 times their size.
  if (foundation::GameFlowUtil::IsScreenAspectBelow(kNarrowAspect))
    pagesContainer->SetLocalScale({kNarrowScale, kNarrowScale, 1});
  // The child order of the container is the world order: child i becomes pages[i] and
  // levelGrids[i]. A page without a grid still gets an empty entry, so that later worlds keep
  // their index; CurrentGrid then returns null for it.
  for (int i = 0; i < pagesContainer->childCount(); ++i) {
    engine::Transform& page = pagesContainer->GetChild(i);
    pages.emplace_back(&page);
    levelGrids.emplace_back(page.GetComponent<LevelGridPanel>());
  }
  // Remembered apart from currentPage, which may change while the backgrounds are still loading.
  startWorld = currentPage;
  engine::Ref<engine::Sprite> background =
      co_await AssetLoader::LoadForAsync<engine::Sprite>(this, BackgroundKey(currentPage));
  // The scene may have been left during the wait. ReleaseAssets has already run by then and could
  // not know this sprite, so it is released here and the setup stops.
  if (leaving) {
    AssetLoader::Release(background);
    co_return;
  }
  // Has to be set before the list starts loading: when the start world is 0, the loader takes this
  // sprite at once, without waiting for anything.
  startBackground = background;
  backgroundImage->SetSprite(background.Get());
  (void)LoadWorldBackgroundsAsync();
  ShowPage(currentPage);
  if (game->returnedFromLevel) {
    if (worldListPopupObject) worldListPopupObject->SetActive(false);
    game->returnedFromLevel = false;
  }
  // The world pager turns to the world before the level is chosen: turning it shows the world again, which
  // scrolls to the world's first button, and the screen opens scrolled to the chosen level.
  worldListPager->SyncToScreen();
  worldListScreen->ShowAll();
  SelectLevel(currentLevel);
  if ((game->secondMarkerPending || game->firstMarkerPending) && tutorialPanelObject)
    tutorialPanelObject->SetActive(true);
  if (levelListPanel) (void)levelListPanel->BuildAsync(currentLevel, variantView, true);
  if (levelPanelObject) levelPanelObject->SetActive(false);
  // Needs to come after the calls to ShowPage above, because ShowPage reads continueRequested and
  // this clears it.
  ReleaseOverlayOrContinue();
  // From here on, ShowPage takes backgrounds from the list, and page turns and level choices
  // scroll with animation.
  initialising = false;
}

engine::Task<> ChapterSelectScreen::LoadWorldBackgroundsAsync() {
  // Entry i is world i's sprite. The start world's is the one loaded first, whatever world the player has
  // turned to by the time the list reaches it.
  worldBackgrounds.clear();
  const int count = GameManager::Instance()->WorldCount();
  for (int i = 0; i < count; ++i) {
    if (i == startWorld) {
      worldBackgrounds.push_back(startBackground);
      continue;
    }
    engine::Ref<engine::Sprite> sprite = co_await AssetLoader::LoadForAsync<engine::Sprite>(this, BackgroundKey(i));
    // ReleaseAssets has emptied the list by now, so a sprite added to it after that would not be
    // released by anyone.
    if (leaving) {
      AssetLoader::Release(sprite);
      co_return;
    }
    // Stops at a failed load instead of skipping it, since a gap would shift every later sprite to
    // the wrong world. ShowPage checks the list's size and keeps the present background for worlds
    // beyond its end.
    if (!sprite) co_return;
    worldBackgrounds.push_back(sprite);
  }
}

LevelGridPanel* ChapterSelectScreen::CurrentGrid() const {
  if (currentPage < 0 || currentPage >= static_cast<int>(levelGrids.size())) return nullptr;
  return levelGrids[static_cast<size_t>(currentPage)].Get();
}

int ChapterSelectScreen::FirstLevelOfView() const {
  // Extra levels follow the main ones in the numbering: with 20 main levels, indices 0 to 19 are
  // main and the extra view begins at 20.
  return variantView ? GameManager::Instance()->ProgressQueries().GetMainLevelCount(currentPage) : 0;
}

void ChapterSelectScreen::ScrollTo(engine::Vector2 position, bool animate) {
  lastScrollPosition = position;
  if (!animate) {
    scrollRect->SetNormalizedPosition(position);
  } else if (scrollMover) {
    scrollMover->ScrollTo(position);
  }
}

// Makes a world current for the whole selection. SelectWorld comes before the level count is read,
// since that count is the current world's. Showing the same world again is allowed: previousPage
// then equals currentPage and no grid is hidden.
void ChapterSelectScreen::ShowPage(int world) {
  GameManager* game = GameManager::Instance();
  previousPage = currentPage;
  currentPage = world;
  game->SelectWorld(currentPage);
  levelCount = game->CurrentWorldLevelCount();
  if (!initialising && currentPage >= 0 && currentPage < static_cast<int>(worldBackgrounds.size()))
    backgroundImage->SetSprite(worldBackgrounds[static_cast<size_t>(currentPage)].Get());
  if (contentPicker) contentPicker->Init(currentPage);
  UpdateCounters();
  if (levelListPanel) levelListPanel->Build(currentPage, currentLevel, levelCount, variantView);
  if (!game->returnedFromLevel && !game->continueRequested && previousPage != currentPage && previousPage >= 0 &&
      previousPage < static_cast<int>(levelGrids.size()) && levelGrids[previousPage])
    levelGrids[static_cast<size_t>(previousPage)]->Hide();
  LevelGridPanel* grid = CurrentGrid();
  if (!grid) return;
  grid->SetVariantView(variantView);
  // The marker is updated only in the main view; in the extra view it keeps its last state.
  if (!variantView && extraLevelsMarker)
    extraLevelsMarker->SetActive(game->ProgressQueries().AreExtraLevelsUnlocked(currentPage));
  engine::ui::RectTransform* button = grid->GetLevelButton(FirstLevelOfView(), variantView);
  ScrollTo(viewportMapper->GetNormalizedPosition(*button), !initialising);
}

// The resume point pairs the level with currentPage, so the level's world has to be shown first.
void ChapterSelectScreen::SelectLevel(int level) {
  GameManager* game = GameManager::Instance();
  currentLevel = level;
  game->currentLevel = level;
  game->SetResumePoint(currentPage, level);
  ScrollToLevel(level, !initialising);
}

void ChapterSelectScreen::ScrollToLevel(int level, bool animate) {
  LevelGridPanel* grid = CurrentGrid();
  if (!grid) return;
  engine::ui::RectTransform* button = nullptr;
  try {
    button = grid->GetLevelButton(level, variantView);
  } catch (const std::out_of_range&) {
    engine::Debug::Log(std::string(kNoButtonLog) + std::to_string(currentPage) + std::string(kNoButtonLog2) +
                       std::to_string(level) + std::string(kNoButtonLog3));
    // A level without a button in this view, such as one from the other view, falls back to the
    // view's first button.
    button = grid->GetLevelButton(FirstLevelOfView(), variantView);
  }
  ScrollTo(viewportMapper->GetNormalizedPosition(*button), animate);
}

// The level is recorded before the wait, and the panel is activated only after its pages have been
// built for that level, so it does not open on the earlier contents.
engine::Task<> ChapterSelectScreen::OpenLevelAsync(int level) {
  GameManager* game = GameManager::Instance();
  currentLevel = level;
  game->currentLevel = level;
  game->SetResumePoint(currentPage, level);
  co_await levelListPanel->BuildAsync(level, variantView, false);
  levelPanelObject->SetActive(true);
  ScrollToLevel(level, true);
}

void ChapterSelectScreen::ToggleVariant() {
  GameManager* game = GameManager::Instance();
  game->worldVariant = !game->worldVariant;
  variantView = game->worldVariant;
  LevelGridPanel* grid = CurrentGrid();
  if (grid) {
    grid->SetVariantView(variantView);
    ScrollTo(viewportMapper->GetNormalizedPosition(*grid->GetLevelButton(FirstLevelOfView(), variantView)), true);
  }
  if (levelListPanel) levelListPanel->Build(currentPage, currentLevel, levelCount, variantView);
}

// Both counters cover only the levels of the current view, so they have to be refreshed when the
// world or the view changes.
void ChapterSelectScreen::UpdateCounters() {
  GameManager* game = GameManager::Instance();
  const std::string separator(selection::kCounterSeparator);
  if (starsCounterText)
    starsCounterText->SetText(std::to_string(game->ProgressQueries().SumStarsInWorld(currentPage, variantView)) +
                              separator +
                              std::to_string(game->ProgressQueries().GetMaxStarsInWorld(currentPage, variantView)));
  if (levelsCounterText)
    levelsCounterText->SetText(
        std::to_string(game->CompletionQueries().CountCompletedLevels(currentPage, variantView)) + separator +
        std::to_string(game->CompletionQueries().CountLevels(currentPage, variantView)));
}

void ChapterSelectScreen::RefreshResumePoint() {
  UpdateCounters();
  GameManager* game = GameManager::Instance();
  // The first extra level of the world, when the world has one: a resume point always names a real level.
  const int firstExtra = game->ProgressQueries().GetMainLevelCount(currentPage);
  // Moves the resume point only while it lies in world 0. With 20 main levels out of 25 it becomes
  // level 20 of the current world; with 20 out of 20 it stays as it is.
  if (game->ResumeWorld() == 0 && firstExtra < game->LevelCatalog().GetLevelCount(currentPage))
    game->SetResumePoint(currentPage, firstExtra);
}

void ChapterSelectScreen::ReleaseAssets() {
  leaving = true;
  // The start sprite is also an entry of this list once the loader has passed its world. With
  // start world 2, a list of one entry does not hold it yet and it is released separately below; a
  // list of three does, and a second release would be one too many.
  for (const engine::Ref<engine::Sprite>& sprite : worldBackgrounds) AssetLoader::Release(sprite);
  // Until the list has reached the start world, the first background is held by the screen alone.
  if (worldBackgrounds.size() <= static_cast<size_t>(startWorld)) AssetLoader::Release(startBackground);
  worldBackgrounds.clear();
  startBackground = nullptr;
}

void ChapterSelectScreen::ReleaseOverlayOrContinue() {
  GameManager* game = GameManager::Instance();
  if (game->continueRequested) {
    // Cleared before the delayed opening, so the request is served once. The overlay stays up on
    // this path until OpenStartLevel releases it.
    game->continueRequested = false;
    StartCoroutine(foundation::CoroutineDelays::AfterShortRealtimeWait({this, &ChapterSelectScreen::OpenStartLevel}));
    return;
  }
  if (foundation::LoadingOverlay* overlay = foundation::LoadingOverlay::Instance()) overlay->Release();
}

void ChapterSelectScreen::OpenStartLevel() {
  // A resume level without a page (a locked one) shows only its grid.
  if (levelListPanel && levelListPanel->PageOfLevel(currentLevel) >= 0) OpenLevel(currentLevel);
  if (foundation::LoadingOverlay* overlay = foundation::LoadingOverlay::Instance()) overlay->Release();
}

// The Android back key arrives as Escape. An active back button takes the press first, then an
// open level list or blocking object swallows it, and only otherwise does the screen go back.
void ChapterSelectScreen::UpdateBackKey() {
  if (engine::Application::Platform() != engine::RuntimePlatform::Android ||
      !engine::Input::GetKeyDown(engine::KeyCode::Escape))
    return;
  if (backButtonObject && backButtonObject->activeInHierarchy()) {
    if (auto* button = backButtonObject->GetComponent<engine::ui::Button>()) button->onClick.Invoke();
    return;
  }
  if ((levelListPanel && levelListPanel->gameObject().activeInHierarchy()) ||
      (backBlockingObject && backBlockingObject->activeInHierarchy()))
    return;
  Back();
}

void ChapterSelectScreen::PlayClickThenLoad(int scene) {
  // The clip is played first because LastClip has to name the one just chosen; the scene change
  // waits for that clip.
  clickPlayer->PlayRandom();
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenLoadScene(clickPlayer->LastClip(), scene));
}

void ChapterSelectScreen::Back() {
  GameManager::Instance()->returningToTitle = true;
  PlayClickThenLoad(GameManager::TitleSceneIndex());
}

void ChapterSelectScreen::OpenWorldList() {
  worldListPopupObject->SetActive(true);
  engine::Ref<WorldListPopup> popup = engine::FindObjectOfType<WorldListPopup>();
  popup->Refresh();
  clickPlayer->PlayRandom();
}

void ChapterSelectScreen::OpenPages() {
  GameManager* game = GameManager::Instance();
  game->returnScene = GameManager::LevelSelectSceneIndex();
  // Awake reads this page when the selection next opens, so the player returns to the same world
  // unless the value is changed in between.
  game->pageToOpen = currentPage;
  PlayClickThenLoad(GameManager::PagesMenuSceneIndex());
}

}  // namespace screens
