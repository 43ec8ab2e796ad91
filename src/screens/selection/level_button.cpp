/*
 * Turns a world number and a level record into a button's caption and picture. Setup finds the two
 * child components, builds the text from the lock state and the world, and asks GameManager
 * whether the level is completed to pick the sprite.
 */
#include "screens/selection/level_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/progress/game_manager.h"
#include "screens/selection/selection_names.h"

namespace screens {

namespace {

/// The current language's word for world 0, from the tables that hold it.
std::string WorldZeroWord() {
  // The tables are tried in this order and the first hit wins; without one, the key itself is
  // shown.
  for (const foundation::TranslationTable* table :
       {&foundation::LocalizedStrings::GetTranslationTable1(), &foundation::LocalizedStrings::GetTranslationTable5()}) {
    auto it = table->find(selection::kWorldZeroWordKey);
    if (it != table->end()) return it->second;
  }
  return std::string(selection::kWorldZeroWordKey);
}

}  // namespace

void LevelButton::Setup(int world, const foundation::LevelDefinition& level, const foundation::ThemeAssetGroup& sprites,
                        bool unlocked) {
  engine::Transform* image = transform().Find(selection::kLevelImage);
  engine::Transform* label = transform().Find(selection::kTitleText);
  if (!image || !label) throw engine::NullReferenceError("LevelButton: " + DebugPath() + " lacks its picture or label");
  levelImage = image->GetComponent<engine::ui::Image>();
  levelLabel = label->GetComponent<engine::ui::Text>();

  std::string text(selection::kLockedLabel);
  // World 2 with levelId 4 reads as 2, the separator and 5, since level ids count from zero.
  if (unlocked)
    text = (world == 0 ? WorldZeroWord() : std::to_string(world)) + std::string(selection::kLevelSeparator) +
           std::to_string(level.levelId + 1);
  // Comes last so that a world entry keeps its own label even when locked.
  if (level.levelId == foundation::LevelKey::kWorldEntry) text = selection::kWorldEntryLabel;
  levelLabel->SetText(text);

  const bool completed =
      foundation::GameManager::Instance()->CompletionQueries().IsLevelCompleted(world, level.levelId);
  // A negative index turns into a huge number here, so the sign is tested on the original value
  // below.
  const size_t index = static_cast<size_t>(level.spriteIndex);
  engine::Sprite* sprite = completed && level.spriteIndex >= 0 && index < sprites.assetList.size()
                               ? sprites.assetList[index].Get()
                               : sprites.singleAsset.Get();
  levelImage->SetSprite(sprite);
}

}  // namespace screens
