/*
 * Fills a recycling list with rows numbered from 1 and places pooled views by a fraction of the
 * view's height. Awake builds the data; Start then gives the scroller its item count and places
 * the views, so the rows exist before they are first shown. Without a scroller the list starts at
 * position 0.
 */
#include "numbered_list.h"

#include "engine/core/game_object.h"

namespace apps {

std::string GroupedNumber(long long number) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  // Works from the right, so an inserted comma never shifts the places still to come: 1234567 gets
  // commas at 4 and then 1, giving 1,234,567. Stopping above 0 keeps "123" free of a leading
  // comma.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return number < 0 ? "-" + digits : digits;
}

void NumberedRowView::Describe(engine::TypeInfo<NumberedRowView>& type) {
  type.Field("label", &NumberedRowView::label)
      .Field("card", &NumberedRowView::card)
      .Field("evenColor", &NumberedRowView::evenColor)
      .Field("oddColor", &NumberedRowView::oddColor);
}

void NumberedRowView::ShowData(const NumberedRow& row) {
  if (label) label->SetText("Row " + GroupedNumber(row.number));
  if (card) card->SetColor(row.number % 2 == 0 ? evenColor : oddColor);
}

void NumberedRowView::PlaceAt(float position) {
  engine::ui::RectTransform* rect = rectTransform();
  auto* parent = rect ? dynamic_cast<engine::ui::RectTransform*>(rect->parent()) : nullptr;
  if (!parent) return;
  const float rowHeight = rect->rect().height;
  // The path is one row longer than the view. With a view 500 high and rows of 100, positions 0,
  // 0.5 and 1 give tops of -100, 200 and 500. These are measured downwards, hence the changed sign
  // below.
  const float top = position * (parent->rect().height + rowHeight) - rowHeight;
  rect->SetAnchoredPosition({rect->anchoredPosition().x, -top});
}

void NumberedList::Describe(engine::TypeInfo<NumberedList>& type) {
  type.Base<ui_controls::RecyclingList<NumberedRowView, NumberedRow>>()
      .Field("count", &NumberedList::count)
      .Field("scroller", &NumberedList::scroller);
}

void NumberedList::Awake() {
  RecyclingList::Awake();
  dataItems.clear();
  // A negative count would become a huge unsigned size, so it reserves nothing; the loop below
  // then adds no rows either.
  dataItems.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 1; i <= count; ++i) dataItems.emplace_back(i);
}

void NumberedList::Start() {
  if (scroller) scroller->SetItemCount(count);
  PlaceItems(scroller ? scroller->position() : 0);
}

}  // namespace apps
