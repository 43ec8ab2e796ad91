#pragma once
// A world card of the paged menu: the world's picture, its title and a grid of small level cards,
// five a row, each of which opens the page's carousel at its own card.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/text.h"
#include "foundation/assets/theme_content_catalog.h"

namespace screens {

class SaveDrivenPanel;

class WorldCardPanel final : public engine::Behaviour {
 public:
  static constexpr int kCardsPerRow = 5;
  static constexpr std::string_view kSpacingFailed = "WorldCardPanel: the level grid's spacing could not be fitted: ";

  static void Describe(engine::TypeInfo<WorldCardPanel>& type);

  engine::Task<> BuildAsync(int mode, int world, SaveDrivenPanel* panel);
  engine::Coroutine SpacingRoutine(engine::Ref<engine::ui::GridLayoutGroup> grid);
  /// Hands the world's picture back, once.
  void ReleaseSprite();
  void OnDestroy() override { ReleaseSprite(); }
  /// Six equal gaps around five cells across the grid's width: the gap, in the grid's units.
  static float FitGap(float gridWidth, float cellWidth);

  engine::Ref<engine::ui::Image> worldArtImage;
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::GameObject> levelCardPrefab;
  foundation::SpriteRef worldArt;
};

}  // namespace screens
