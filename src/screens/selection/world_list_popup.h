#pragma once
// The world-list popup: one entry for every unlocked world, whatever the view. Choosing one shows that
// world, turns the world pager to it and closes the popup. The entries are made once.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "ui_controls/pages/horizontal_page_snap.h"

namespace screens {

class ChapterSelectScreen;
class PageIndicatorDots;

class WorldListPopup final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<WorldListPopup>& type);

  void Start() override;
  /// Puts the popup's own pager on the screen's world.
  void Refresh();
  void SelectWorld(int world);
  void Close() { gameObject().SetActive(false); }

  /// A world's label in the popup: as in the world list, with the name on a line of its own.
  static std::string EntryLabel(int world);

  engine::Ref<engine::GameObject> buttonPrefab;
  engine::Ref<engine::Transform> content;  ///< Parent of the entries, which must be its only children.
  engine::Ref<ChapterSelectScreen> screen;
  engine::Ref<ui_controls::HorizontalPageSnap> worldPager;
  engine::Ref<ui_controls::HorizontalPageSnap> listPager;
  /// The world pager's dots (the first dots of the scene when none drive that pager).
  engine::Ref<PageIndicatorDots> dots;

 private:
  static ui_controls::HorizontalPageSnap* FindPager(std::string_view name);
};

}  // namespace screens
