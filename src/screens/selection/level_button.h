#pragma once
// The base of the card-style level buttons of the paged menu: it labels a button with its world and level
// number and shows the level's completed picture, or the default one. Its label child has the name of the
// selection's level page title.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/theme_asset_group.h"
#include "foundation/data/data_records.h"

namespace screens {

class LevelButton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LevelButton>&) {}

  /// Labels the button and chooses its picture from the group: the completed level's, else the default.
  void Setup(int world, const foundation::LevelDefinition& level, const foundation::ThemeAssetGroup& sprites,
             bool unlocked);

  engine::Ref<engine::ui::Image> levelImage;
  engine::Ref<engine::ui::Text> levelLabel;
};

}  // namespace screens
