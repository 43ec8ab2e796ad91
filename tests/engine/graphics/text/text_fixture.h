#pragma once
// A generator on an atlas of its own, and helpers to read its quads.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/text_generator.h"

namespace fallwise::testing {

class TextFixture : public ::testing::Test {
 protected:
  /// Upper left, pivot at the lower left, so that the box runs from (0, 0) to (width, height).
  static engine::TextGenerationSettings Box(float width, float height, float size = 20) {
    engine::TextGenerationSettings s;
    s.fontSize = size;
    s.generationExtents = {width, height};
    s.pivot = {0, 0};
    return s;
  }

  /// The corners of code point `i`'s quad: upper left, upper right, lower right, lower left.
  const engine::Vertex2D* QuadOf(size_t i) const { return &generator.vertices()[i * 4]; }
  bool IsEmpty(size_t i) const {
    const engine::Vertex2D* q = QuadOf(i);
    return q[0].position.x == q[2].position.x || q[0].position.y == q[2].position.y;
  }
  engine::Rect QuadRect(size_t i) const {
    const engine::Vertex2D* q = QuadOf(i);
    return engine::Rect::MinMaxRect(q[3].position.x, q[3].position.y, q[1].position.x, q[1].position.y);
  }
  /// The summed coverage (0..255 a pixel) of the atlas under the quad's texture coordinates.
  long Coverage(size_t i) const {
    const engine::Vertex2D* q = QuadOf(i);
    const engine::Image* pixels = atlas.texture()->pixels();
    if (pixels == nullptr) return 0;
    const float size = static_cast<float>(pixels->width());
    long sum = 0;
    for (int y = static_cast<int>(q[3].uv.y * size); y < static_cast<int>(q[0].uv.y * size); ++y) {
      for (int x = static_cast<int>(q[3].uv.x * size); x < static_cast<int>(q[2].uv.x * size); ++x) {
        sum += pixels->GetPixel(x, y).a;
      }
    }
    return sum;
  }

  engine::GlyphAtlas atlas{256, 4096};
  engine::TextGenerator generator{&atlas};
};

}  // namespace fallwise::testing
