/*
 * Builds one page per listed world and keeps the pager, its dots and the screen on the same world.
 * Start finds the parts and makes the first pages; each view toggle while enabled makes them
 * again. Control runs both ways: OnPageChanged takes the page's world to the screen, while
 * GoToWorld and SyncToScreen turn a world into a page. pageWorlds links the two and must match the
 * order of the pages.
 */
#include "screens/selection/world_list_pager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/open_screen_button.h"
#include "screens/selection/page_indicator_dots.h"
#include "screens/selection/selection_names.h"
#include "screens/selection/world_list_screen.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::GameManager;

void WorldListPager::Describe(engine::TypeInfo<WorldListPager>& type) {
  type.Field("entryPrefab", &WorldListPager::entryPrefab)
      .Method("Rebuild", &WorldListPager::Rebuild)
      .Method("SyncToScreen", &WorldListPager::SyncToScreen)
      .Method("OnPageChanged", &WorldListPager::OnPageChanged)
      .Method("GoToWorld", &WorldListPager::GoToWorld);
}

void WorldListPager::OnEnable() {
  GameEventBus::StartListening(GameEvent::VariantToggled, {this, &WorldListPager::Rebuild});
}

void WorldListPager::OnDisable() {
  GameEventBus::StopListening(GameEvent::VariantToggled, {this, &WorldListPager::Rebuild});
}

void WorldListPager::Start() {
  content = transform().Find(selection::kPagesContainer);
  if (!content)
    throw engine::NullReferenceError("WorldListPager: " + DebugPath() + " needs a child named " +
                                     std::string(selection::kPagesContainer) + " to hold its pages");
  pageSnap = GetComponent<ui_controls::HorizontalPageSnap>();
  screen = engine::FindObjectOfType<ChapterSelectScreen>();
  // Searched from the root because the dots live outside the pager's own subtree. They are
  // optional, and every use checks for them.
  if (engine::Transform* found = transform().root().Find(selection::kDotsPath))
    dots = found->GetComponent<PageIndicatorDots>();
  pageWorlds.clear();
  Rebuild();
}

void WorldListPager::Update() {
  if (engine::Input::GetKeyUp(engine::KeyCode::L)) Relayout();
}

// The snap lays out the pages first, then the dots are rebuilt to follow them.
void WorldListPager::Relayout() {
  pageSnap->UpdateLayout();
  if (dots) dots->Rebuild();
}

void WorldListPager::Rebuild() {
  if (!content) return;  // not started yet: Start builds the pages
  // At once, so that the pager counts only the new pages.
  for (int i = content->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(&content->GetChild(i).gameObject());
  // Emptied together with the old pages, so that an index never points at a world of the previous
  // view.
  pageWorlds.clear();
  const bool variant = GameManager::Instance()->worldVariant;
  for (int world : WorldListScreen::ListedWorlds(variant)) {
    engine::GameObject& page = engine::Instantiate(*entryPrefab, content.Get(), false);
    OpenScreenButton* opener = page.GetComponent<OpenScreenButton>();
    if (!opener) throw engine::NullReferenceError("WorldListPager: the page prefab carries no OpenScreenButton");
    opener->SetLabel(WorldListScreen::WorldLabel(world));
    // Pushed right after the page is created, so entry i is the world of page i.
    pageWorlds.push_back(world);
  }
  // The first build comes from Start, ahead of the snap's own start. There is no earlier page to
  // shift from, so the move and the relayout are left out.
  if (firstBuild) {
    firstBuild = false;
    return;
  }
  // World 0's page went away in front, or came back.
  pageSnap->SetCurrentPage(pageSnap->GetCurrentPage() + (variant ? -1 : 1));
  Relayout();
}

void WorldListPager::SyncToScreen() {
  const bool variant = GameManager::Instance()->worldVariant;
  // The extra view has no page for world 0, so page numbers sit one lower there: world 3 goes to
  // page 2.
  pageSnap->GoToPage(variant ? screen->CurrentPage() - 1 : screen->CurrentPage());
  Relayout();
}

void WorldListPager::OnPageChanged() {
  try {
    // The bounds-checked at() throws for a page without a world, and a page of -1 becomes a huge
    // index that throws too. The handler then logs and leaves the screen alone. Exceptions from
    // ShowPage end up in the same catch.
    screen->ShowPage(pageWorlds.at(static_cast<size_t>(pageSnap->GetCurrentPage())));
  } catch (const std::exception&) {
    engine::Debug::Log(std::string(kNoWorldLog));
  }
}

void WorldListPager::GoToWorld(int world) {
  const int page = GameManager::Instance()->worldVariant ? world - 1 : world;
  // Runs before GoToPage so that GetCurrentPage still gives the page being left, whose dot has to
  // be reset.
  if (dots) dots->Highlight(pageSnap->GetCurrentPage(), page);
  pageSnap->GoToPage(page);
}

// Looks the world up instead of computing its page, so gaps are handled: with pages for worlds 1,
// 3 and 4, world 3 is page 1 and world 2 gives -1.
int WorldListPager::PageOfWorld(int world) const {
  auto it = std::find(pageWorlds.begin(), pageWorlds.end(), world);
  return it == pageWorlds.end() ? -1 : static_cast<int>(it - pageWorlds.begin());
}

}  // namespace screens
