#pragma once
// Finds the canvas that a UI object is drawn in.
namespace engine {
class Transform;
namespace ui {
class Canvas;
}  // namespace ui
}  // namespace engine

namespace ui_graphics {

class ParentCanvasFinder {
 public:
  /// The canvas on the transform's own object, else the nearest one above it; null when there is none.
  static engine::ui::Canvas* GetParentCanvas(const engine::Transform& transform);
};

}  // namespace ui_graphics
