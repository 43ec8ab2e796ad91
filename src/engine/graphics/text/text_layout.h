#pragma once
// Lines from shaped text at one size: greedy wrapping at the allowed breaks (spaces hang past the end), a word
// longer than the line split where it overflows, hard breaks at newlines, and the height of each line from the
// main font's metrics at the sizes the line uses. Positions are in design units, x from the line's start and y down
// from the text's top.
#include <vector>

#include "engine/graphics/text/text_shaper.h"

namespace engine {

struct LayoutLine {
  int start = 0;       ///< First code point.
  int end = 0;         ///< One past the last.
  float width = 0;     ///< From the start to the end of the last character that is not blank.
  float top = 0;       ///< Down from the top of the text.
  float height = 0;    ///< Ascent, descent and line gap.
  float baseline = 0;  ///< Down from the line's top.
};

struct TextLayout {
  float size = 0;
  std::vector<float> x;           ///< For each code point: the pen from its line's start.
  std::vector<float> advance;     ///< For each code point.
  std::vector<float> sizes;       ///< For each code point: its em in design units.
  std::vector<int> lineOf;        ///< For each code point.
  std::vector<LayoutLine> lines;  ///< At least one.
  float width = 0;                ///< The widest line.
  float height = 0;               ///< From the first line's top to the last line's bottom.
};

/// Lays `shaped` out at `size` design units to the em, wrapping at `maxWidth` (infinity for no wrapping). Lines
/// are `lineSpacing` times their height apart.
TextLayout LayoutText(const ShapedText& shaped, const Font& font, float size, float maxWidth, float lineSpacing);

}  // namespace engine
