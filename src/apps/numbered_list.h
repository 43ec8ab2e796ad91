#pragma once
// The long list of the lists example: a hundred thousand numbered rows shown through a few pooled views, placed
// by an item-counted scroll position.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_controls/lists/recycling_list.h"
#include "ui_controls/scrolling/inertial_scroll_position.h"

namespace apps {

/// "12,345": digits in groups of three, whatever the locale.
std::string GroupedNumber(long long number);

struct NumberedRow : ui_controls::RecyclingListData {
  explicit NumberedRow(int n) : number(n) {}
  int number = 0;
};

/// One pooled row: a card with its number, hanging from the top of the list's view.
class NumberedRowView final : public ui_controls::RecyclingListItem<NumberedRow> {
 public:
  static void Describe(engine::TypeInfo<NumberedRowView>& type);
  void ShowData(const NumberedRow& row) override;
  /// Position 0 is a row's height above the view's top, 1 the view's bottom edge, so rows slide in and out
  /// under the view's mask.
  void PlaceAt(float position) override;

  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::ui::Image> card;
  engine::Color evenColor = engine::Color(0.29f, 0.31f, 0.6f, 1);
  engine::Color oddColor = engine::Color(0.36f, 0.37f, 0.66f, 1);
};

class NumberedList final : public ui_controls::RecyclingList<NumberedRowView, NumberedRow> {
 public:
  static void Describe(engine::TypeInfo<NumberedList>& type);
  void Awake() override;
  void Start() override;

  int count = 100000;
  engine::Ref<ui_controls::InertialScrollPosition> scroller;
};

}  // namespace apps
