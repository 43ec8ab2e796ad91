/*
 * Gathers the selectable children into an ordered list, lays them out across the row and tracks
 * one selected segment. Start runs the layout first, which also collects the segments and attaches
 * their buttons, and then applies the stored index. SetSelectedIndex passes the change to the
 * segment's button, which writes selectedSegment back here and raises SegmentSelected.
 * SelectedIndex is worked out from selectedSegment rather than from selectedIndex_, which a click
 * does not write.
 */
#include "ui_controls/segments/segmented_button_bar.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui_controls/segments/joined_row.h"
#include "ui_controls/segments/segment_button.h"

namespace ui_controls {

namespace ui = engine::ui;

void SegmentedButtonBar::Describe(engine::TypeInfo<SegmentedButtonBar>& type) {
  using B = SegmentedButtonBar;
  type.Field("Separator", &B::separator_)
      .Field("AllowSwitchOff", &B::AllowSwitchOff)
      .Field("selectedIndex", &B::selectedIndex_)
      .Field("SegmentSelected", &B::SegmentSelected)
      .Field("SelectedColor", &B::SelectedColor)
      .Method("SetSelectedIndex", &B::SetSelectedIndex)
      .Method("ForgetSelectedSegment", &B::ForgetSelectedSegment)
      .Method("LayoutSegments", &B::LayoutSegments);
}

const std::vector<engine::Ref<ui::Selectable>>& SegmentedButtonBar::Segments() {
  // Emptied references are dropped on every call, but collection runs again only when none are
  // left, so a child added later is not picked up while an old segment remains.
  std::erase_if(segments_, [](const engine::Ref<ui::Selectable>& s) { return !s; });
  if (segments_.empty()) segments_ = CollectSegments();
  return segments_;
}

std::vector<engine::Ref<ui::Selectable>> SegmentedButtonBar::CollectSegments() {
  std::vector<ui::Selectable*> found = GetComponentsInChildren<ui::Selectable>();
  // Thrown before any button is added; the list stays empty, so the next call tries again.
  if (found.size() < 2) throw std::logic_error(kTooFewSegmentsError);
  std::vector<engine::Ref<ui::Selectable>> out;
  for (size_t i = 0; i < found.size(); ++i) {
    engine::GameObject& object = found[i]->gameObject();
    auto* button = object.GetComponent<SegmentButton>();
    if (!button) button = &object.AddComponent<SegmentButton>();
    // Found order is also layout order: index 0 sits at the left end.
    button->Index = static_cast<int>(i);
    out.emplace_back(found[i]);
  }
  return out;
}

void SegmentedButtonBar::SetSeparator(ui::Graphic* separator) {
  separator_ = separator;
  separatorWidth_ = 0;
  LayoutSegments();
}

float SegmentedButtonBar::SeparatorWidth() {
  if (separatorWidth_ != 0) return separatorWidth_;
  ui::Graphic* separator = separator_.Get();
  if (!separator) return separatorWidth_;
  separatorWidth_ = JoinedRow::MeasureSeparator(*separator);
  return separatorWidth_;
}

int SegmentedButtonBar::SelectedIndex() {
  ui::Selectable* selected = selectedSegment.Get();
  if (!selected) return -1;
  const auto& segments = Segments();
  for (size_t i = 0; i < segments.size(); ++i)
    if (segments[i].Get() == selected) return static_cast<int>(i);
  // The selected object is no longer among the segments, which reads the same as no selection.
  return -1;
}

void SegmentedButtonBar::SetSelectedIndex(int index) {
  const auto& segments = Segments();
  // With three segments, 7 becomes 2 and -5 becomes -1, so the lookup below stays in range and the
  // stored index is the clamped one.
  index = engine::Mathf::Clamp(index, -1, static_cast<int>(segments.size()) - 1);
  selectedIndex_ = index;
  if (index == -1) {
    if (ui::Selectable* selected = selectedSegment.Get())
      if (auto* button = selected->GetComponent<SegmentButton>()) button->SelectSegment(false);
    // Covers a selected object without a SegmentButton; otherwise the button has already cleared
    // the field and raised the event with -1.
    selectedSegment = nullptr;
    return;
  }
  // Takes the same route as a click, including its checks for an active, interactable segment.
  if (auto* button = segments[static_cast<size_t>(index)]->GetComponent<SegmentButton>()) button->SelectSegment(true);
}

void SegmentedButtonBar::LayoutSegments() {
  TrimSegmentSprites();
  ui::RectTransform* bar = rectTransformOrNull();
  if (!bar) return;
  const auto& segments = Segments();
  const float width = bar->rect().width;
  const float height = bar->rect().height;
  const auto count = static_cast<float>(segments.size());
  const float s = SeparatorWidth();
  // The separators' total comes off each piece.
  const float piece = width / count - s * (count - 1);
  // With a piece of 96 and s = 2, three segments start at 0, 98 and 196, and the separators at 96
  // and 194 fill the gaps.
  for (size_t i = 0; i < segments.size(); ++i) {
    auto* rect = segments[i]->GetComponent<ui::RectTransform>();
    if (rect) JoinedRow::Place(*rect, (piece + s) * static_cast<float>(i), piece, height);
  }
  ui::Graphic* separator = separator_.Get();
  if (!separator) return;
  // Separators are numbered from 1, each standing just left of the segment with its number, so n
  // segments get n - 1 of them.
  for (size_t i = 1; i < segments.size(); ++i) {
    ui::Graphic* line = JoinedRow::SeparatorFor(*bar, *separator, kSeparatorPrefix + std::to_string(i));
    auto* rect = line ? line->gameObject().GetComponent<ui::RectTransform>() : nullptr;
    if (rect) JoinedRow::Place(*rect, (piece + s) * static_cast<float>(i) - s, s, height);
  }
}

void SegmentedButtonBar::TrimSegmentSprites() {
  const auto& segments = Segments();
  for (size_t i = 0; i < segments.size(); ++i) {
    // Of three segments, the first loses its right cap, the middle one both and the last its left.
    if (auto* image = segments[i]->GetComponent<ui::Image>())
      JoinedRow::TrimEndCaps(*image, i > 0, i + 1 < segments.size(), trimmedSprites_);
  }
}

void SegmentedButtonBar::Start() {
  LayoutSegments();
  // Skipping -1 leaves alone a selection made before Start, which SetSelectedIndex(-1) would
  // clear.
  if (selectedIndex_ != -1) SetSelectedIndex(selectedIndex_);
}

}  // namespace ui_controls
