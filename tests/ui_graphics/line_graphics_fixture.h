#pragma once
// A canvas world with a line under it, and readers for the mesh its last rebuild handed the canvas.
#include <memory>
#include <vector>

#include "engine/graphics/draw_state.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_fixture.h"
#include "ui_graphics/lines/polyline_graphic.h"

namespace fallwise::testing {

class LineGraphicsTest : public UITest {
 protected:
  /// A line on a rect at `rect` from the canvas's lower left, pivot at its lower left.
  template <class T = ui_graphics::PolylineGraphic>
  T& Line(engine::Rect rect = engine::Rect(0, 0, 100, 100)) {
    return Box("Line", rect).gameObject().AddComponent<T>();
  }

  /// Rebuilds and reads the vertices, four a quad in the order they were added.
  const std::vector<engine::Vertex2D>& Mesh(const engine::ui::Graphic& graphic) {
    Frames(1);
    return graphic.canvasRenderer().vertices();
  }

  static engine::Vector2 At(const engine::Vertex2D& v) { return {v.position.x, v.position.y}; }

  /// A 64 x 32 texture whose right half is a 32 x 32 picture with 8-pixel borders.
  void MakeSprite(bool readable = true) {
    engine::Image pixels(64, 32, engine::Color32(255, 255, 255, 255));
    texture = std::make_shared<engine::Texture2D>(pixels, engine::TextureSettings{.keepPixels = readable});
    sprite = engine::Sprite::Create(texture, engine::Rect(32, 0, 32, 32), {0.5f, 0.5f}, 100, {8, 8, 8, 8});
  }

  std::shared_ptr<engine::Texture2D> texture;
  std::unique_ptr<engine::Sprite> sprite;
};

}  // namespace fallwise::testing
