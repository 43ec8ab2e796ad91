#include "engine/ui/layout/grid_layout_group.h"

#include <climits>

namespace engine::ui {

void GridLayoutGroup::Describe(TypeInfo<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("startCorner", &GridLayoutGroup::startCorner_)
      .Field("startAxis", &GridLayoutGroup::startAxis_)
      .Field("cellSize", &GridLayoutGroup::cellSize_)
      .Field("spacing", &GridLayoutGroup::spacing_)
      .Field("constraint", &GridLayoutGroup::constraint_)
      .Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

int GridLayoutGroup::CellsThatFit(float space, int axis) const {
  const float step = cellSize_[axis] + spacing_[axis];
  if (!(step > 0)) return INT_MAX;
  const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  return Mathf::Max(1, Mathf::FloorToInt((space - padding + spacing_[axis] + 0.001f) / step));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  const int fixed = Mathf::Max(1, constraintCount_);
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = fixed;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(fixed) - 0.001f);
  } else {
    minColumns = 1;
    preferredColumns = Mathf::CeilToInt(Mathf::Sqrt(static_cast<float>(count)));
  }
  const float padding = static_cast<float>(padding_.horizontal());
  const float step = cellSize_.x + spacing_.x;
  SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - spacing_.x,
                        padding + step * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  const int fixed = Mathf::Max(1, constraintCount_);
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(fixed) - 0.001f);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = fixed;
  } else {
    const int columns = CellsThatFit(rectTransform().rect().width, 0);
    minRows = columns == INT_MAX ? 1 : Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
  }
  const float space =
      static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int count = static_cast<int>(children.size());
  if (axis == 0) {
    // The horizontal pass only sizes the cells; the vertical pass places them, knowing both sizes.
    for (RectTransform* child : children) {
      tracker_.Add(this, child,
                   DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                       DrivenTransformProperties::SizeDelta);
      child->SetLayout({0, 1}, {0, 1}, child->anchoredPosition(), cellSize_, child->pivot());
    }
    return;
  }
  const Vector2 size = rectTransform().rect().size();
  const int fixed = Mathf::Max(1, constraintCount_);
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = fixed;
    if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = fixed;
    if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
  } else {
    cellsX = CellsThatFit(size.x, 0);
    cellsY = CellsThatFit(size.y, 1);
  }
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  const int countAtLeastOne = Mathf::Max(1, count);
  int perLine, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perLine = cellsX;
    actualX = Mathf::Clamp(cellsX, 1, countAtLeastOne);
    actualY = Mathf::Clamp(cellsY, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(perLine)));
  } else {
    perLine = cellsY;
    actualY = Mathf::Clamp(cellsY, 1, countAtLeastOne);
    actualX = Mathf::Clamp(cellsX, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(perLine)));
  }
  const Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                         static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % perLine;
      y = i / perLine;
    } else {
      x = i / perLine;
      y = i % perLine;
    }
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform& child = *children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
  }
}

}  // namespace engine::ui
