#pragma once
// A generator on an atlas of its own, and helpers to read its quads.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/text_generator.h"
#include "engine/graphics/text/utf8.h"

namespace fallwise::testing {

inline constexpr const char* kEnglish =
    "Gravity is a habit that is hard to shake off. Turn the world a quarter and the floor becomes a wall, the "
    "wall a ceiling, and every key you missed comes sliding back towards you.";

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
    const engine::Texture2D* pixels = atlas.texture().get();
    const float size = static_cast<float>(pixels->width());
    long sum = 0;
    for (int y = static_cast<int>(q[3].uv.y * size); y < static_cast<int>(q[0].uv.y * size); ++y) {
      for (int x = static_cast<int>(q[3].uv.x * size); x < static_cast<int>(q[2].uv.x * size); ++x) {
        sum += pixels->GetPixel(x, y).a;
      }
    }
    return sum;
  }

  /// The code points of each line shown, as UTF-8, markup included.
  std::vector<std::string> Lines(std::string_view text) const {
    const std::u32string cps = engine::DecodeUtf8(text);
    std::vector<std::string> out;
    const auto& lines = generator.lines();
    for (size_t l = 0; l < lines.size(); ++l) {
      const size_t start = static_cast<size_t>(lines[l].startCharIdx);
      const size_t end = l + 1 < lines.size() ? static_cast<size_t>(lines[l + 1].startCharIdx) : cps.size();
      out.push_back(engine::EncodeUtf8(std::u32string_view(cps).substr(start, end - start)));
    }
    return out;
  }

  engine::GlyphAtlas atlas{256, 4096};
  engine::TextGenerator generator{&atlas};
};

}  // namespace fallwise::testing
