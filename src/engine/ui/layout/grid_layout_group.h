#pragma once
#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

/// Lays its children out in cells of one size, filling rows (or columns) from a chosen corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Describe(TypeInfo<GridLayoutGroup>& type);

  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner value) { SetProperty(startCorner_, value); }
  /// Which way the cells fill first.
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis value) { SetProperty(startAxis_, value); }
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 value) { SetProperty(cellSize_, value); }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 value) { SetProperty(spacing_, value); }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint value) { SetProperty(constraint_, value); }
  /// Columns or rows, for the fixed constraints; at least 1.
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int value) { SetProperty(constraintCount_, Mathf::Max(1, value)); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 protected:
  void SetCellsAlongAxis(int axis);

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;

 private:
  /// Cells that fit along an axis of `space`, at least 1.
  int CellsThatFit(float space, int axis) const;
};

}  // namespace engine::ui
