#pragma once
// The level panel's pager: one page per unlocked level of the current world and view. It keeps the pager on
// the selected level and tells the selection screen which level the player turned to.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "ui_controls/pages/horizontal_page_snap.h"

namespace screens {

class ChapterSelectScreen;
class LevelPanelHeader;

class LevelListPanel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LevelListPanel>& type);

  void Awake() override;
  void Update() override;
  void Build(int world, int level, int count, bool variant);
  engine::Task<> BuildAsync(int level, bool variant, bool placeOnly);
  void Close() { gameObject().SetActive(false); }
  void OnPageChanged();
  /// The page of a level among the pages built, or -1 when the level has none.
  int PageOfLevel(int level) const;

  engine::Ref<engine::GameObject> pagePrefab;
  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<ui_controls::HorizontalPageSnap> pageSnap;
  engine::Ref<ChapterSelectScreen> screen;
  engine::Ref<engine::Transform> snapHolder;
  engine::Ref<engine::Transform> content;
  bool variantView = false;
  int world = 0;

 private:
  /// Puts the pager on a page without reporting it as the player's choice.
  void Place(int page);
  bool placing = false;
};

}  // namespace screens
