/*
 * Starts the two-page menu and sees to its art and its way out. StartAsync loads the shared card
 * art before it builds the active page's panel; ShowPage builds a panel that is not built yet.
 * Card holders register through AddPagesClosing, and Play runs those handlers before it releases
 * the shared art and starts the scene change. The handler list is not edited in place: adding and
 * removing publish a changed copy, so a reader keeps the list it loaded.
 */
#include "screens/pages/menu_pages_screen.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/progress/game_manager.h"
#include "screens/pages/pages_names.h"
#include "screens/pages/save_driven_panel.h"

namespace screens {

using foundation::GameManager;
using foundation::LoadingOverlay;

void MenuPagesScreen::Describe(engine::TypeInfo<MenuPagesScreen>& type) {
  type.Field("clickSource", &MenuPagesScreen::clickSource)
      .Field("pageLabel", &MenuPagesScreen::pageLabel)
      .Field("modeBar", &MenuPagesScreen::modeBar)
      .Field("backBlockingObject", &MenuPagesScreen::backBlockingObject)
      .Field("backButton", &MenuPagesScreen::backButton)
      .Method("HideAllPages", &MenuPagesScreen::HideAllPages)
      .Method("ShowPage", &MenuPagesScreen::ShowPage)
      .Method("Play", &MenuPagesScreen::Play);
}

engine::Task<> MenuPagesScreen::StartAsync() {
  LoadingOverlay::Instance()->ShowUntilReleased();
  const int worlds = GameManager::Instance()->ProgressQueries().CountUnlockedWorlds();
  if (worlds > pages::kModeBarWorlds) modeBar->SetActive(true);
  engine::Transform* first = transform().Find(pages::kFirstPagePath);
  engine::Transform* second = transform().Find(pages::kSecondPagePath);
  if (!first || !second) throw engine::NullReferenceError("MenuPagesScreen: a page is missing under " + DebugPath());
  pages[0] = {&first->gameObject(), pages::Translate(pages::kFirstPageKey)};
  pages[1] = {&second->gameObject(),
              pages::Translate(worlds > pages::kManyWorlds ? pages::kSecondPageManyKey : pages::kSecondPageKey)};

  assetGroup = std::make_unique<foundation::ThemeAssetGroup>();
  // Must finish before the build, because the carousel's cards are set up from this group.
  co_await foundation::ThemeAssetGroup::LoadPairAsync(assetGroup.get());
  firstPanel = engine::FindObjectOfType<SaveDrivenPanel>();
  if (!firstPanel) throw engine::NullReferenceError("MenuPagesScreen: no page is active to build");
  (void)firstPanel->Build();
}

void MenuPagesScreen::UpdateBackKey() {
  if (engine::Application::Platform() != engine::RuntimePlatform::Android) return;
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  if (backBlockingObject && backBlockingObject->activeSelf()) return;
  // Each page has a carousel of its own, more than one blocking object can name.
  if (CarouselShown()) return;
  backButton->onClick.Invoke();
}

bool MenuPagesScreen::CarouselShown() const {
  for (const Entry& entry : pages) {
    // Hidden pages are skipped, so a carousel left open on the other page does not swallow the
    // back key.
    if (!entry.page || !entry.page->activeSelf()) continue;
    const SaveDrivenPanel* panel = entry.page->GetComponent<SaveDrivenPanel>();
    if (panel && panel->carouselRoot && panel->carouselRoot->activeSelf()) return true;
  }
  return false;
}

void MenuPagesScreen::HideAllPages() {
  for (Entry& entry : pages)
    if (entry.page) entry.page->SetActive(false);
}

void MenuPagesScreen::ShowPage(int index) {
  // Throws for an index other than 0 or 1, before a page is shown.
  Entry& entry = pages.at(static_cast<size_t>(index));
  entry.page->SetActive(true);
  engine::Ref<SaveDrivenPanel> panel = entry.page->GetComponent<SaveDrivenPanel>();
  // Building waits until the page is asked for; once the panel reports itself built, a visit only
  // activates the page and sets the label.
  if (!panel->IsBuilt()) (void)panel->Build();
  pageLabel->SetText(entry.label);
}

void MenuPagesScreen::Play() {
  // The back key and the button may both ask in one visit; the scene is left once.
  if (leaving_) return;
  leaving_ = true;
  GameManager* game = GameManager::Instance();
  if (game->returnScene == GameManager::TitleSceneIndex()) game->returningToTitle = true;
  LoadingOverlay::Instance()->ShowUntilReleased();
  RaiseAndRelease();
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenLoadScene(clickSource->clip(), game->returnScene));
}

void MenuPagesScreen::RaiseAndRelease() {
  // The loaded snapshot stays alive through the loop, so a handler that adds or removes another
  // affects only later calls. The shared group goes last, after the handlers have run.
  std::shared_ptr<const HandlerList> handlers = pagesClosing.load();
  for (const PageHandler& handler : *handlers) handler();
  if (assetGroup) assetGroup->Release();
}

void MenuPagesScreen::OnDestroy() {
  // A scene left by other means still hands the shared art back.
  if (assetGroup) assetGroup->Release();
}

// Copies the list, appends to the copy and swaps it in only if the list has not changed meanwhile.
// A failed swap reloads seen with the current list, so the next round starts from that and no
// other caller's handler is lost.
void MenuPagesScreen::AddPagesClosing(PageHandler handler) {
  std::shared_ptr<const HandlerList> seen = pagesClosing.load();
  std::shared_ptr<const HandlerList> next;
  do {
    auto combined = std::make_shared<HandlerList>(*seen);
    combined->push_back(handler);
    next = std::move(combined);
  } while (!pagesClosing.compare_exchange_weak(seen, next));
}

void MenuPagesScreen::RemovePagesClosing(const PageHandler& handler) {
  std::shared_ptr<const HandlerList> seen = pagesClosing.load();
  std::shared_ptr<const HandlerList> next;
  do {
    auto combined = std::make_shared<HandlerList>(*seen);
    // Searches from the back, so removing A from A, B, A leaves A, B. std::next(it).base() turns
    // the reverse iterator into the forward one for the same element, which erase needs. An
    // unknown handler leaves the content unchanged.
    if (auto it = std::find(combined->rbegin(), combined->rend(), handler); it != combined->rend())
      combined->erase(std::next(it).base());
    next = std::move(combined);
  } while (!pagesClosing.compare_exchange_weak(seen, next));
}

}  // namespace screens
