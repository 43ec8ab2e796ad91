/*
 * Stateless helpers that turn a text's alignment and string into the numbers the spacing effects
 * use to find and place glyphs.
 */
#include "ui_graphics/text_effects/glyph_stream.h"

namespace ui_graphics {

using engine::TextAnchor;

float GlyphStream::AlignmentFactor(TextAnchor alignment) {
  switch (alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return 1;
    default:
      return 0;
  }
}

// There is always at least one entry: an empty text gives {0}, and "ab\n\nc" gives {2, 0, 1}. Line
// feeds are not counted in the lengths, so callers must step over them.
std::vector<size_t> GlyphStream::LineLengths(std::string_view text) {
  std::vector<size_t> lengths{0};
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == '\n')
      lengths.push_back(0);
    else if ((byte & 0xC0) != 0x80)  // a continuation byte belongs to the code point before it
      ++lengths.back();
  }
  return lengths;
}

}  // namespace ui_graphics
