#pragma once
// The UI world of UITest drawn on a headless 1080 x 1920 screen, one design pixel to a pixel.
#include <memory>
#include <string>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/image.h"
#include "engine/platform/window.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_fixture.h"

namespace fallwise::testing {

class UIScreenTest : public UITest {
 protected:
  void SetUp() override {
    engine::WindowSettings settings;
    settings.designSize = {1080, 1920};
    settings.size = {1080, 1920};
    settings.headless = true;
    window = engine::Window::Open(settings);
    ASSERT_NE(window, nullptr);
    device = std::make_unique<engine::GraphicsDevice>(*window);
    UITest::SetUp();
  }
  void TearDown() override {
    UITest::TearDown();
    device.reset();
    window.reset();
  }

  /// Runs a frame over a black screen and reads it back.
  engine::Image DrawFrame() {
    device->BeginFrame(engine::Color::black());
    Frames(1);
    return device->ReadPixels();
  }

  /// A plain coloured rectangle.
  engine::ui::RawImage& Block(const std::string& name, engine::Rect rect, engine::Color color,
                              engine::GameObject* parent = nullptr) {
    engine::ui::RectTransform& rt = Box(name, rect, parent);
    auto& image = rt.gameObject().AddComponent<engine::ui::RawImage>();
    image.SetColor(color);
    return image;
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GraphicsDevice> device;
};

}  // namespace fallwise::testing
