#pragma once
// The base of the card-style level buttons: it labels a button with its world and level number and
// shows the level's completed picture, or the default one.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/theme_asset_group.h"
#include "foundation/data/data_records.h"

namespace screens::selection {

class LevelButton : public engine::Behaviour {
 public:
  /// The button's picture and label children.
  static constexpr std::string_view kImageChild = "Picture";
  static constexpr std::string_view kLabelChild = "Title";
  static constexpr std::string_view kSeparator = "-";
  /// Shown for a locked level, and for the world's own entry.
  static constexpr std::string_view kLockedLabel = "?";
  static constexpr std::string_view kWorldEntryLabel = "\u2605";
  /// Base text of the word that stands for world 0 in a label.
  static constexpr std::string_view kWorldZeroWordKey = "Tutorial";

  static void Describe(engine::TypeInfo<LevelButton>&) {}

  /// Labels the button and chooses its picture from the group: the completed level's, else the default.
  void Setup(int world, const foundation::LevelDefinition& level, const foundation::ThemeAssetGroup& sprites,
             bool unlocked);

  engine::Ref<engine::ui::Image> levelImage;
  engine::Ref<engine::ui::Text> levelLabel;
};

}  // namespace screens::selection
