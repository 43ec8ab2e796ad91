#pragma once
// The selection's horizontal world pager: one page per world the view offers, each page opening the
// world-list popup, with page dots. Turning the page shows that page's world; the pages are made again
// whenever the view flips between main and extra levels.
//
// Its pages must exist before its HorizontalPageSnap starts: put this component before the pager on the object.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "ui_controls/pages/horizontal_page_snap.h"

namespace screens {

class ChapterSelectScreen;
class PageIndicatorDots;

class WorldListPager final : public engine::Behaviour {
 public:
  static constexpr std::string_view kNoWorldLog = "WorldListPager: the pager's page shows no world";

  static void Describe(engine::TypeInfo<WorldListPager>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  /// The L key lays the pages and their dots out again.
  void Update() override;

  /// Makes the pages again; after the first time, keeps the pager on the same world by moving it a page.
  void Rebuild();
  /// Turns the pager to the screen's world.
  void SyncToScreen();
  /// The pager's page-changed handler: shows the page's world.
  void OnPageChanged();
  void GoToWorld(int world);
  /// The page that shows `world`, or -1 when the pager has none for it.
  int PageOfWorld(int world) const;
  const std::vector<int>& PageWorlds() const { return pageWorlds; }

  engine::Ref<engine::GameObject> entryPrefab;
  engine::Ref<engine::Transform> content;
  engine::Ref<ui_controls::HorizontalPageSnap> pageSnap;
  engine::Ref<ChapterSelectScreen> screen;
  engine::Ref<PageIndicatorDots> dots;
  bool firstBuild = true;
  std::vector<int> pageWorlds;  ///< The world of each page, in page order.

 private:
  void Relayout();
};

}  // namespace screens
