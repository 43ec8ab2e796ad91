#pragma once
// A page's carousel of full-size level cards: one card a level of the page's mode, for every open
// world, in world and level order, one card a pager page. The card in the centre is highlighted,
// the world's picture shows above it and, once the level is completed, its description below.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/data/data_records.h"
#include "ui_controls/pages/page_snap_base.h"

namespace screens {

class LevelCardView;
class MenuPagesScreen;

class LevelCardCarousel final : public engine::Behaviour {
 public:
  struct Entry {
    int world = 0;
    const foundation::LevelDefinition* level = nullptr;  ///< The level's entry in the world definition.
    engine::Ref<LevelCardView> card;
  };

  static void Describe(engine::TypeInfo<LevelCardCarousel>& type);

  engine::Task<> BuildAsync(int mode, MenuPagesScreen* pages);
  void Update() override;
  void OnDestroy() override;
  void SelectCard(int cardIndex);
  /// Highlights the card of the pager's current page and lets its neighbours go.
  void OnPageSettled();
  void RefreshCurrent();
  void UpdateMoreIndicator();
  void ShowContent();
  void ReleaseSprites();

  bool SpritesLoaded() const { return spritesLoaded; }
  const std::vector<Entry>& Entries() const { return entries; }
  const Entry& Current() const { return current; }

  engine::Ref<engine::GameObject> cardPrefab;
  engine::Ref<engine::ui::Text> descriptionText;
  engine::Ref<engine::GameObject> moreIndicator;  ///< Shown while the description runs past its viewport.
  engine::Ref<engine::GameObject> loadingContent;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::ui::Button> backButton;
  std::vector<Entry> entries;
  engine::Ref<engine::Transform> cardContainer;
  engine::Ref<engine::ui::Image> worldImage;
  engine::Ref<ui_controls::PageSnapBase> pager;
  Entry current;
  std::vector<foundation::SpriteRef> worldSprites;  ///< One picture a world, index = world.
  engine::Ref<engine::ui::RectTransform> viewportRect;
  engine::Ref<engine::ui::RectTransform> textRect;
  bool ready = false;
  bool spritesLoaded = false;

 private:
  void FindPager();
};

}  // namespace screens
