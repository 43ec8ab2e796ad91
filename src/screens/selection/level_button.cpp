#include "screens/selection/level_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/progress/game_manager.h"

namespace screens::selection {

namespace {

std::string WorldZeroWord() {
  for (const foundation::TranslationTable* table :
       {&foundation::LocalizedStrings::GetTranslationTable1(), &foundation::LocalizedStrings::GetTranslationTable5()}) {
    auto it = table->find(LevelButton::kWorldZeroWordKey);
    if (it != table->end()) return it->second;
  }
  return std::string(LevelButton::kWorldZeroWordKey);
}

}  // namespace

void LevelButton::Setup(int world, const foundation::LevelDefinition& level, const foundation::ThemeAssetGroup& sprites,
                        bool unlocked) {
  engine::Transform* image = transform().Find(kImageChild);
  engine::Transform* label = transform().Find(kLabelChild);
  if (!image || !label) throw engine::NullReferenceError("LevelButton: " + DebugPath() + " lacks its picture or label");
  levelImage = image->GetComponent<engine::ui::Image>();
  levelLabel = label->GetComponent<engine::ui::Text>();

  std::string text(kLockedLabel);
  if (unlocked)
    text = (world == 0 ? WorldZeroWord() : std::to_string(world)) + std::string(kSeparator) +
           std::to_string(level.levelId + 1);
  if (level.levelId == foundation::LevelKey::kWorldEntry) text = kWorldEntryLabel;
  levelLabel->SetText(text);

  const bool completed =
      foundation::GameManager::Instance()->CompletionQueries().IsLevelCompleted(world, level.levelId);
  const size_t index = static_cast<size_t>(level.spriteIndex);
  engine::Sprite* sprite = completed && level.spriteIndex >= 0 && index < sprites.assetList.size()
                               ? sprites.assetList[index].Get()
                               : sprites.singleAsset.Get();
  levelImage->SetSprite(sprite);
}

}  // namespace screens::selection
