#pragma once
// A headless window with a graphics device, and small helpers to draw rectangles and probe the result.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/rect.h"
#include "engine/graphics/draw_state.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/image.h"
#include "engine/platform/window.h"

namespace fallwise::testing {

/// Design screen and window are both 540 x 960, so design pixels are drawable pixels.
class HeadlessScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::WindowSettings settings;
    settings.designSize = {540, 960};
    settings.size = {540, 960};
    settings.headless = true;
    window = engine::Window::Open(settings);
    ASSERT_NE(window, nullptr);
    device = std::make_unique<engine::GraphicsDevice>(*window);
    device->BeginFrame();
  }
  void TearDown() override {
    device.reset();
    window.reset();
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GraphicsDevice> device;
};

/// Corners lower left, upper left, upper right, lower right, with uv over `uv`.
inline std::array<engine::Vertex2D, 4> Quad(engine::Rect r, engine::Color32 color = {255, 255, 255, 255},
                                            engine::Rect uv = {0, 0, 1, 1}) {
  return {{{{r.x, r.y, 0}, {uv.x, uv.y}, color},
           {{r.x, r.yMax(), 0}, {uv.x, uv.yMax()}, color},
           {{r.xMax(), r.yMax(), 0}, {uv.xMax(), uv.yMax()}, color},
           {{r.xMax(), r.y, 0}, {uv.xMax(), uv.y}, color}}};
}

inline void DrawQuad(engine::GraphicsDevice& device, engine::Rect r, engine::Color32 color,
                     const engine::DrawState& state = {}) {
  auto quad = Quad(r, color);
  const uint32_t indices[] = {0, 1, 2, 2, 3, 0};
  device.Draw(quad, indices, state);
}

/// Channel-wise comparison within `tolerance`, printing both colours on failure.
inline ::testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 2) {
  auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ", " << int(actual.a) << "), expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a)
                                         << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace fallwise::testing
