/*
 * Shaping runs in stages over one string: ParseMarkup marks the tags, FindLineBreaks sees the text
 * without them, and the rest is split into runs that share a face, each shaped by HarfBuzz.
 * ShapeRun writes its glyphs back by source index, so chars stays parallel to codePoints even
 * where tags or control characters were left out. Line breaks must be found before the skip flags
 * are refilled, because the two uses treat quads differently. The result holds shared ownership of
 * the faces that its glyph records point to.
 */
#include "engine/graphics/text/text_shaper.h"

#include <hb.h>

#include <algorithm>

#include "engine/graphics/text/font_face.h"

namespace engine {

namespace {

// Kerning on; every kind of ligature off, so that each code point keeps a glyph of its own.
const hb_feature_t kFeatures[] = {
    {HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('d', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

// Code points that belong with the one before them and so take its face.
bool JoinsPrevious(char32_t c) {
  if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) return true;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

// Tags only add to the base style and never take from it: a Bold base inside an italic tag gives
// BoldAndItalic, and a Bold base inside a bold tag stays Bold.
FontStyle Combine(FontStyle base, const CharStyle& style) {
  const bool bold = base == FontStyle::Bold || base == FontStyle::BoldAndItalic || style.bold;
  const bool italic = base == FontStyle::Italic || base == FontStyle::BoldAndItalic || style.italic;
  if (bold && italic) return FontStyle::BoldAndItalic;
  if (bold) return FontStyle::Bold;
  return italic ? FontStyle::Italic : FontStyle::Normal;
}

// The face that draws `c`.
const StyledFace* PickFace(const Font& font, FontStyle style, char32_t c) {
  // Gives the address of the candidate's own StyledFace, not of a copy, because ShapeText compares
  // these pointers to decide where a run ends. Null entries in a fallback list are passed over.
  auto tryFont = [&](const Font* candidate) -> const StyledFace* {
    if (candidate == nullptr) return nullptr;
    const StyledFace& face = candidate->Face(style);
    return face.face != nullptr && face.face->HasCharacter(c) ? &face : nullptr;
  };
  if (auto* face = tryFont(&font)) return face;
  for (const Ref<Font>& fallback : font.fallbackFonts) {
    if (auto* face = tryFont(fallback.Get())) return face;
  }
  for (const Ref<Font>& fallback : Font::SharedFallbacks()) {
    if (auto* face = tryFont(fallback.Get())) return face;
  }
  if (auto* face = tryFont(Font::SystemFontFor(c))) return face;
  // Nobody has it: the font's own missing-glyph shape.
  return &font.Face(style);
}

// Neighbouring code points drawn with one face. The indices may have gaps where tags were left
// out: "A<color=red>V</color>" gives one run with indices 0 and 12, so the pair is still kerned
// across the tag.
struct Run {
  const StyledFace* face = nullptr;
  std::vector<size_t> indices;  ///< Code points of the source, in order.
};

void ShapeRun(const Run& run, const std::u32string& text, std::vector<ShapedChar>& out, hb_buffer_t* buffer) {
  const FontFace& face = *run.face->face;
  std::u32string runText;
  runText.reserve(run.indices.size());
  // One code point goes in for each index, so a cluster number from HarfBuzz is also a position in
  // run.indices. A tab is shaped as a space.
  for (size_t i : run.indices) runText.push_back(text[i] == U'\t' ? U' ' : text[i]);
  hb_buffer_clear_contents(buffer);
  // At this level a mark keeps a cluster apart from its base unless shaping really merges them,
  // which lets the two have records of their own.
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(runText.data()), static_cast<int>(runText.size()), 0,
                      static_cast<int>(runText.size()));
  // Set before the guess, which fills in only what is still unset. Left to right keeps the
  // clusters ascending, and the loop below needs that to take the next cluster as the end of this
  // one.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.shaper(), buffer, kFeatures, std::size(kFeatures));
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const float em = static_cast<float>(face.unitsPerEm());
  const float extra = (run.face->synthesis & kSynthesizeBold) != 0 ? kSyntheticBoldAdvance : 0.0f;

  // Each cluster's glyphs go to its code points in order; a glyph with no code point left adds its advance to the
  // last one, and code points with no glyph left draw nothing.
  unsigned g = 0;
  while (g < count) {
    const unsigned cluster = infos[g].cluster;
    unsigned end = g;
    while (end < count && infos[end].cluster == cluster) ++end;
    const size_t firstChar = cluster;
    // A cluster reaches up to the start of the next one. If code points 0 and 1 are composed into
    // one glyph, the next cluster is 2: code point 0 gets the glyph, and 1 keeps its null face and
    // zero advance.
    size_t lastChar = end < count ? infos[end].cluster : runText.size();
    lastChar = std::max(lastChar, firstChar + 1);
    ShapedChar* previous = nullptr;
    for (unsigned k = g; k < end; ++k) {
      // Font units become ems: 1024 units at 2048 per em is 0.5.
      const float advance = static_cast<float>(positions[k].x_advance) / em + extra;
      const size_t charIndex = firstChar + (k - g);
      if (charIndex < lastChar && charIndex < run.indices.size()) {
        ShapedChar& c = out[run.indices[charIndex]];
        c.face = &face;
        c.glyph = infos[k].codepoint;
        c.synthesis = run.face->synthesis;
        c.advance = advance;
        c.offsetX = static_cast<float>(positions[k].x_offset) / em;
        c.offsetY = static_cast<float>(positions[k].y_offset) / em;
        previous = &c;
      } else if (previous != nullptr) {
        // Keeps the width right when one code point yields several glyphs: advances of 0.5 and 0.1
        // leave the first glyph with 0.6.
        previous->advance += advance;
      }
    }
    g = end;
  }
}

}  // namespace

bool IsNewline(char32_t c) {
  return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool IsWhitespace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

ShapedText ShapeText(std::u32string codePoints, const Font& font, FontStyle style, bool richText) {
  ShapedText out;
  out.codePoints = std::move(codePoints);
  // Refers to the moved string, since the parameter no longer holds the text.
  const std::u32string& text = out.codePoints;
  out.markup = ParseMarkup(text, richText);
  // Records start with a null face, so whatever the loops below pass over draws nothing.
  out.chars.resize(text.size());
  // Line breaking sees a quad as an object in the text and the rest of the markup not at all.
  std::vector<bool> skip(text.size());
  std::u32string breakText = text;
  for (size_t i = 0; i < text.size(); ++i) {
    const CharStyle& c = out.markup.chars[i];
    skip[i] = c.markup && c.quad < 0;
    // Only the copy is changed; codePoints keeps the tag as written, so indices still match the
    // source.
    if (c.quad >= 0) breakText[i] = 0xFFFC;
  }
  out.breaks = FindLineBreaks(breakText, skip);
  // From here a quad's first code point is skipped too, as no font draws it. Skipped code points
  // do not close the run.
  for (size_t i = 0; i < text.size(); ++i) skip[i] = out.markup.chars[i].markup;

  std::vector<Run> runs;
  const StyledFace* previousFace = nullptr;
  bool runOpen = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (skip[i]) continue;
    const char32_t c = text[i];
    if (IsNewline(c) || (c < 0x20 && c != U'\t') || c == 0x7F) {
      // Closes the run so that nothing is kerned across a break, and forgets the face so that a
      // mark opening the next line picks its own.
      runOpen = false;
      previousFace = nullptr;
      continue;
    }
    const FontStyle charStyle = Combine(style, out.markup.chars[i]);
    const StyledFace* face = nullptr;
    // A mark must be shaped in the same run as its base to be placed on it, so it takes that face
    // even if its own style differs or the main font has the mark.
    if (previousFace != nullptr && JoinsPrevious(c)) {
      face = previousFace;
    } else {
      face = PickFace(font, charStyle, c);
    }
    if (face == nullptr || face->face == nullptr) continue;
    // runOpen is tested first because runs may still be empty, where back() would be undefined.
    if (!runOpen || runs.back().face != face) {
      runs.push_back({face, {}});
      runOpen = true;
      // Each face is held once, however many runs use it. ShapedChar keeps only a raw pointer, so
      // this list must live as long as the glyphs are used.
      if (std::find(out.faces.begin(), out.faces.end(), face->face) == out.faces.end()) out.faces.push_back(face->face);
    }
    runs.back().indices.push_back(i);
    previousFace = face;
  }

  // The one buffer is shared by all calls, so two calls must not overlap on different threads.
  static hb_buffer_t* buffer = hb_buffer_create();  // reused for every run; kept for the process
  for (const Run& run : runs) ShapeRun(run, text, out.chars, buffer);
  return out;
}

}  // namespace engine
