#pragma once
// Rich-text markup: <b>, <i>, <size=N>, <color=#RRGGBB[AA]> or a colour name, each closed by </b> and so on, and the
// inline quad <quad name=X size=N width=W/>, which stands for a picture of N design units high and W times as wide.
// Tags nest per kind; a tag that is unknown, malformed or never closed, and a closing tag with nothing open, stay
// plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// How one code point of the source is drawn.
struct CharStyle {
  bool markup = false;  ///< Part of a tag: drawn as nothing, with no advance (unless it is a quad's first).
  bool bold = false;
  bool italic = false;
  float size = 0;  ///< From a size tag, in design units; 0 keeps the text's own size.
  bool hasColor = false;
  Color32 color;
  int quad = -1;  ///< For a quad tag's first code point, the index of the quad.
};

/// A quad tag: the space it reserves and where it sits in the source.
struct QuadTag {
  std::string name;
  float size = 0;   ///< Height in design units; 0 takes the size of the text around it.
  float width = 1;  ///< Width as a fraction of the height.
  int charIndex = 0;
  int length = 0;  ///< Code points of the tag.
};

struct ParsedMarkup {
  std::vector<CharStyle> chars;  ///< One for each code point.
  std::vector<QuadTag> quads;
};

/// Finds the tags in `text`. Without `richText` every code point is plain.
ParsedMarkup ParseMarkup(std::u32string_view text, bool richText);

/// The colour of a name that colour tags accept ("red", "lightblue"); false for any other name.
bool ColorByName(std::string_view name, Color32& out);

}  // namespace engine
