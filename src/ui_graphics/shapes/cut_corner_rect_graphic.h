#pragma once
// A rectangle with any of its corners cut off diagonally: a centre band plus a band along each cut side, rows
// (bottom and top bands) or columns (left and right bands). The side bands may take colours of their own.
#include "ui_graphics/primitive_graphic_base.h"

namespace ui_graphics {

class CutCornerRectGraphic : public PrimitiveGraphicBase {
 public:
  static void Describe(engine::TypeInfo<CutCornerRectGraphic>& type);

  bool cutUpperLeft() const { return cutUpperLeft_; }
  void SetCutUpperLeft(bool value);
  bool cutUpperRight() const { return cutUpperRight_; }
  void SetCutUpperRight(bool value);
  bool cutLowerLeft() const { return cutLowerLeft_; }
  void SetCutLowerLeft(bool value);
  bool cutLowerRight() const { return cutLowerRight_; }
  void SetCutLowerRight(bool value);
  /// A centre column with a left and a right band; else a centre row with a bottom and a top band.
  bool makeColumns() const { return makeColumns_; }
  void SetMakeColumns(bool value);

  // The band colours are stored only: the next rebuild shows them.
  /// Whether the top band (rows) or the left band (columns) takes `colorUp`.
  bool useColorUp() const { return useColorUp_; }
  void SetUseColorUp(bool value) { useColorUp_ = value; }
  engine::Color32 colorUp() const { return colorUp_; }
  void SetColorUp(engine::Color32 value) { colorUp_ = value; }
  /// Whether the bottom band (rows) or the right band (columns) takes `colorDown`.
  bool useColorDown() const { return useColorDown_; }
  void SetUseColorDown(bool value) { useColorDown_ = value; }
  engine::Color32 colorDown() const { return colorDown_; }
  void SetColorDown(engine::Color32 value) { colorDown_ = value; }

  /// Adds a vertex at (x, y) whose texture coordinates are its place in `uvArea`; returns its index.
  static int AddVertexAt(float x, float y, engine::Rect uvArea, engine::ui::VertexHelper& vh, engine::Color32 color);
  /// The quad a, b, c, d as the triangles (a, b, c) and (c, d, a).
  static void AddQuad(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d, engine::Rect uvArea,
                      engine::Color32 color, engine::ui::VertexHelper& vh);
  /// The rectangle `r` from its lower left, going up first.
  static void AddQuad(engine::Rect r, engine::Rect uvArea, engine::Color32 color, engine::ui::VertexHelper& vh);

  /// Horizontal and vertical size of every cut, in local units.
  engine::Vector2 cornerSize{16, 16};

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  bool cutUpperLeft_ = true;
  bool cutUpperRight_ = false;
  bool cutLowerLeft_ = false;
  bool cutLowerRight_ = false;
  bool makeColumns_ = false;
  bool useColorUp_ = false;
  engine::Color32 colorUp_{0, 0, 0, 0};
  bool useColorDown_ = false;
  engine::Color32 colorDown_{0, 0, 0, 0};
};

}  // namespace ui_graphics
