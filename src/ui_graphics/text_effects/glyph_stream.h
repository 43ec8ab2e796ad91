#pragma once
// How the text effects read a text's mesh next to its string: character g of the string owns the six vertices
// 6g .. 6g+5 of the triangle stream (upper left, upper right, lower right, lower right, lower left, upper left), a
// line feed counting as a character.
#include <string_view>
#include <vector>

#include "engine/graphics/text/text_generator.h"

namespace ui_graphics {

class GlyphStream {
 public:
  /// Vertices of one character in the triangle stream.
  static constexpr size_t kVerticesPerGlyph = 6;

  /// Where a line sits in its width: 0 for left-aligned texts, 0.5 centred, 1 right-aligned.
  static float AlignmentFactor(engine::TextAnchor alignment);
  /// The length in code points of each line of `text`, split at line feeds.
  static std::vector<size_t> LineLengths(std::string_view text);
};

}  // namespace ui_graphics
