/*
 * Breaks the children into rows by width and places them one axis at a time. Apart from the
 * minimum width, the passes all go through Flow, which gathers a row in rowBuffer_ and hands it to
 * LayoutRow. Row breaks are worked out afresh on each run from the current rect width, so that
 * width must be settled before the vertical passes. The vertical input pass also stores
 * layoutHeight_, which the vertical set pass needs for middle alignment.
 */
#include "ui_controls/layout/flow_layout_group.h"

#include "engine/core/mathf.h"
#include "engine/ui/layout/layout_utility.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Mathf::Max;
using engine::Mathf::Min;
using ui::LayoutUtility;

namespace {
int AnchorIndex(engine::TextAnchor a) { return static_cast<int>(a); }
}  // namespace

void FlowLayoutGroup::Describe(engine::TypeInfo<FlowLayoutGroup>& type) {
  type.Base<ui::LayoutGroup>()
      .Field("horizontalSpacing", &FlowLayoutGroup::horizontalSpacing)
      .Field("verticalSpacing", &FlowLayoutGroup::verticalSpacing)
      .Field("spreadRows", &FlowLayoutGroup::spreadRows)
      .Field("expandChildWidths", &FlowLayoutGroup::expandChildWidths)
      .Field("expandChildHeights", &FlowLayoutGroup::expandChildHeights);
}

// These four tests read the anchor as row * 3 + column: value 5 gives 5 % 3 == 2, right, and 5 / 3
// == 1, middle.
bool FlowLayoutGroup::IsCentreAligned() const { return AnchorIndex(childAlignment_) % 3 == 1; }
bool FlowLayoutGroup::IsRightAligned() const { return AnchorIndex(childAlignment_) % 3 == 2; }
bool FlowLayoutGroup::IsMiddleAligned() const { return AnchorIndex(childAlignment_) / 3 == 1; }
bool FlowLayoutGroup::IsLowerAligned() const { return AnchorIndex(childAlignment_) / 3 == 2; }

float FlowLayoutGroup::GreatestMinChildWidth() const {
  float greatest = 0;
  for (ui::RectTransform* child : rectChildren()) greatest = Max(greatest, LayoutUtility::GetMinWidth(*child));
  return greatest;
}

void FlowLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  SetLayoutInputForAxis(GreatestMinChildWidth() + static_cast<float>(padding_.horizontal()), -1, -1, 0);
}

void FlowLayoutGroup::SetLayoutHorizontal() { Flow(0, false); }
void FlowLayoutGroup::CalculateLayoutInputVertical() { layoutHeight_ = Flow(1, true); }
void FlowLayoutGroup::SetLayoutVertical() { Flow(1, false); }

float FlowLayoutGroup::RowTop(float groupHeight, float yOffset, float rowHeight) const {
  if (IsLowerAligned()) return groupHeight - yOffset - rowHeight;
  // layoutHeight_ includes both paddings and yOffset the top one. With group height 100,
  // layoutHeight_ 60 and yOffset 5, the first row starts at 50 - 30 + 5 = 25.
  if (IsMiddleAligned()) return groupHeight * 0.5f - layoutHeight_ * 0.5f + yOffset;
  return yOffset;
}

float FlowLayoutGroup::Flow(int axis, bool inputOnly) {
  const engine::Rect r = rectTransform().rect();
  const float groupHeight = r.height;
  const float workingWidth = r.width - static_cast<float>(padding_.horizontal());
  const bool lower = IsLowerAligned();
  const float left = static_cast<float>(padding_.left);
  float yOffset = static_cast<float>(lower ? padding_.bottom : padding_.top);
  float rowWidth = 0, rowHeight = 0;
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  rowBuffer_.clear();
  for (int i = 0; i < n; ++i) {
    // Lower alignment walks from the last child and stacks rows upwards from the bottom padding,
    // so a partly filled row ends up at the top.
    ui::RectTransform* child = children[lower ? n - 1 - i : i];
    const float w = Min(LayoutUtility::GetPreferredSize(*child, 0), workingWidth);
    const float h = LayoutUtility::GetPreferredSize(*child, 1);
    // rowWidth already carries the gap after the previous child. With width 100, spacing 10 and
    // children of 40, the second fits at 50 + 40, while the third, at 100 + 40, starts a new row.
    // The empty check keeps a zero count out of LayoutRow, which divides by it.
    if (rowWidth + w > workingWidth && !rowBuffer_.empty()) {
      if (!inputOnly)
        LayoutRow(rowWidth - horizontalSpacing, rowHeight, workingWidth, left, RowTop(groupHeight, yOffset, rowHeight),
                  axis);
      rowBuffer_.clear();
      rowWidth = 0;
      yOffset += rowHeight + verticalSpacing;
      rowHeight = 0;
    }
    rowBuffer_.push_back(child);
    rowWidth += w;
    if (i < n - 1) rowWidth += horizontalSpacing;
    rowHeight = Max(rowHeight, h);
  }
  if (!inputOnly && !rowBuffer_.empty()) {
    // With several children the same spacing comes off both widths, so the free width in LayoutRow
    // is still workingWidth - rowWidth; only the cap on a child's width gets smaller.
    const bool several = rowBuffer_.size() >= 2;
    LayoutRow(several ? rowWidth - horizontalSpacing : rowWidth, rowHeight,
              several ? workingWidth - horizontalSpacing : workingWidth, left, RowTop(groupHeight, yOffset, rowHeight),
              axis);
  }
  rowBuffer_.clear();
  const float height = yOffset + rowHeight + static_cast<float>(lower ? padding_.top : padding_.bottom);
  if (axis == 1 && inputOnly) SetLayoutInputForAxis(height, height, -1, 1);
  return height;
}

void FlowLayoutGroup::LayoutRow(float rowWidth, float rowHeight, float availableWidth, float x0, float top, int axis) {
  const int k = static_cast<int>(rowBuffer_.size());
  const float free = availableWidth - rowWidth;
  float x = x0, extra = 0, gap = 0;
  if (expandChildWidths) {
    extra = free / static_cast<float>(k);
  } else {
    if (IsCentreAligned()) x += free * 0.5f;
    if (IsRightAligned()) x += free;
    if (spreadRows && k >= 2) {
      // The alignment shift added above is taken off again, so a justified row starts at x0
      // whatever its alignment. With 100 available, two children of 30 and spacing 10, free is 30
      // and the second child runs from 70 to 100.
      gap = free / static_cast<float>(k - 1);
      if (IsCentreAligned()) x -= gap * static_cast<float>(k - 1) * 0.5f;
      if (IsRightAligned()) x -= gap * static_cast<float>(k - 1);
    }
  }
  const bool lower = IsLowerAligned();
  for (int j = 0; j < k; ++j) {
    // Flow filled the buffer backwards for lower alignment; reading it backwards restores the
    // children's left-to-right order.
    ui::RectTransform& child = *rowBuffer_[lower ? k - 1 - j : j];
    const float cw = Min(LayoutUtility::GetPreferredSize(child, 0) + extra, availableWidth);
    const float ch = expandChildHeights ? rowHeight : LayoutUtility::GetPreferredSize(child, 1);
    if (spreadRows && j > 0) x += gap;
    if (axis == 0) {
      SetChildAlongAxis(child, 0, x, cw);
    } else {
      float y = top;
      if (IsMiddleAligned()) y = top + (rowHeight - ch) * 0.5f;
      if (lower) y = top + rowHeight - ch;
      SetChildAlongAxis(child, 1, y, ch);
    }
    if (j < k - 1) x += cw + horizontalSpacing;
  }
}

}  // namespace ui_controls
