#pragma once
// Turns a string into glyphs: markup found, a font chosen for every code point (the font's own face for the style,
// else its fallbacks, else the shared fallbacks, else any system font that has it), runs of one face shaped with
// kerning and without ligatures, and the places where lines may end. Everything is measured in ems, so one shaping
// serves every size the text is laid out at.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/text/font.h"
#include "engine/graphics/text/line_breaker.h"
#include "engine/graphics/text/text_markup.h"

namespace engine {

class FontFace;

/// The glyph that one code point draws.
struct ShapedChar {
  /// Null when it draws nothing: markup, a line break, a control character, or a code point that shaping folded
  /// into the glyph before it.
  const FontFace* face = nullptr;
  uint32_t glyph = 0;
  uint8_t synthesis = 0;  ///< A GlyphSynthesis mask.
  float advance = 0;      ///< Ems, synthetic bold included.
  float offsetX = 0;      ///< Ems, from the pen to where the glyph is drawn.
  float offsetY = 0;
};

struct ShapedText {
  std::u32string codePoints;
  ParsedMarkup markup;
  std::vector<ShapedChar> chars;                 ///< One for each code point.
  std::vector<LineBreak> breaks;                 ///< One for each code point.
  std::vector<std::shared_ptr<FontFace>> faces;  ///< Keeps the faces that `chars` point to.
};

ShapedText ShapeText(std::u32string codePoints, const Font& font, FontStyle style, bool richText);

/// A code point that ends a line wherever it stands.
bool IsNewline(char32_t c);
/// Blank space that hangs past the end of a line instead of wrapping.
bool IsWhitespace(char32_t c);

}  // namespace engine
