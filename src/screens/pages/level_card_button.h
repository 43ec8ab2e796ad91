#pragma once
// A small level card of a world card: a level button that clicks and opens the page's carousel at
// the card of its running index.
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "foundation/audio/random_clip_player.h"
#include "screens/selection/level_button.h"

namespace screens {

class SaveDrivenPanel;

class LevelCardButton final : public LevelButton {
 public:
  static void Describe(engine::TypeInfo<LevelCardButton>& type);

  void Start() override;
  void OnClick();
  void Setup(int world, int index, const foundation::LevelDefinition& level, foundation::ThemeAssetGroup& sprites,
             bool unlocked);

  int cardIndex = 0;  ///< This level's card in the page's carousel.
  engine::Ref<SaveDrivenPanel> panel;
  engine::Ref<foundation::RandomClipPlayer> clickPlayer;
  engine::Ref<engine::ui::Button> button;
};

}  // namespace screens
