#pragma once
// A canvas world with a line under it, and readers for the mesh its last rebuild handed the canvas.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/resources.h"
#include "engine/engine_types.h"

#include "engine/graphics/draw_state.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_fixture.h"
#include "ui_graphics/lines/polyline_graphic.h"
#include "ui_graphics/ui_graphics_types.h"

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

  /// An object read from data, `components` being its components' JSON object, placed under the canvas at `rect`
  /// (pivot at its lower left); returns its component T.
  template <class T>
  T& Loaded(const std::string& components, engine::Rect rect = engine::Rect(0, 0, 100, 100)) {
    engine::RegisterEngineTypes();
    ui_graphics::RegisterUiGraphicsTypes();
    const std::string name = "loaded_" + std::to_string(++loads_);
    content_.Write("resources/" + name + ".json",
                   R"({"name": ")" + name + R"(", "rect": {}, "components": )" + components + "}");
    engine::Content::SetRoot(content_.root());
    auto* prefab = engine::Resources::Load<engine::GameObject>(name);
    EXPECT_NE(prefab, nullptr);
    engine::GameObject& copy = engine::Instantiate(*prefab, &canvasObject->transform());
    auto* rt = copy.GetComponent<engine::ui::RectTransform>();
    rt->SetLayout({0, 0}, {0, 0}, rect.position(), rect.size(), {0, 0});
    return *copy.GetComponent<T>();
  }

  /// A 64 x 32 texture whose right half is a 32 x 32 picture with 8-pixel borders.
  void MakeSprite(bool readable = true) {
    engine::Image pixels(64, 32, engine::Color32(255, 255, 255, 255));
    texture = std::make_shared<engine::Texture2D>(pixels, engine::TextureSettings{.keepPixels = readable});
    sprite = engine::Sprite::Create(texture, engine::Rect(32, 0, 32, 32), {0.5f, 0.5f}, 100, {8, 8, 8, 8});
  }

  std::shared_ptr<engine::Texture2D> texture;
  std::unique_ptr<engine::Sprite> sprite;

 private:
  TempContent content_;
  int loads_ = 0;
};

}  // namespace fallwise::testing
