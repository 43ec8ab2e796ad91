#include "screens/pages/level_card_button.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "screens/pages/save_driven_panel.h"

namespace screens {

void LevelCardButton::Describe(engine::TypeInfo<LevelCardButton>& type) {
  type.Base<LevelButton>().Method("OnClick", &LevelCardButton::OnClick);
}

void LevelCardButton::Start() {
  // The page the card sits on; the first active page would be the other one while tabs change during a build.
  panel = GetComponentInParent<SaveDrivenPanel>(true);
  if (!panel) panel = engine::FindObjectOfType<SaveDrivenPanel>();
  clickPlayer = engine::FindObjectOfType<foundation::RandomClipPlayer>();
  button = GetComponent<engine::ui::Button>();
  button->onClick.AddListener({clickPlayer.Get(), &foundation::RandomClipPlayer::PlayRandom});
}

void LevelCardButton::OnClick() { panel->ShowCarousel(cardIndex); }

void LevelCardButton::Setup(int world, int index, const foundation::LevelDefinition& level,
                            foundation::ThemeAssetGroup& sprites, bool unlocked) {
  LevelButton::Setup(world, level, sprites, unlocked);
  cardIndex = index;
}

}  // namespace screens
