#pragma once
// The options screen's list panel: rows of a title and a text read from a data file, shown one by
// one as the player unlocks the levels that introduce them.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/list.h"
#include "engine/core/type_info.h"
#include "screens/options/option_list_records.h"

namespace screens {

class OptionListBinder final : public engine::Behaviour {
 public:
  static constexpr std::string_view kDataFile = "option_list";
  static constexpr std::string_view kContainerPath = "Viewport/Content";
  static constexpr std::string_view kTitlePath = "Title";
  static constexpr std::string_view kTextPath = "Text";
  /// Below the last shown row: the divider that would lead to a next one.
  static constexpr std::string_view kLastRowDecoration = "Footer/Divider";
  static constexpr std::string_view kCountMismatch =
      "OptionListBinder: the list's rows and the data file's entries differ in number";

  /// Row i after row 0 is shown once level (world, level) is unlocked.
  struct RowUnlock {
    int row;
    int world;
    int level;
  };
  static constexpr RowUnlock kUnlocks[] = {{1, 0, 3}, {2, 0, 6}, {3, 0, 2}, {4, 0, 5}, {5, 2, 0}};

  static void Describe(engine::TypeInfo<OptionListBinder>& type);

  void Bind();
  void ShowRow(int index);

  engine::List<engine::Ref<engine::GameObject>> rows;
  engine::List<OptionListEntry> entries;
  engine::Ref<engine::Transform> container;
};

}  // namespace screens
