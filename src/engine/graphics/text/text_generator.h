#pragma once
// Lays text out into quads for the glyph atlas. Every code point of the string gets exactly one quad, in order,
// with corners upper left, upper right, lower right, lower left: glyphs get their picture's box, and spaces, line
// breaks, markup and whatever is cut off get an empty quad at the pen. Coordinates are design units, y up, with
// the origin at the pivot of a rectangle of `generationExtents`; glyphs are rasterised at `scaleFactor` pixels to
// the design unit, so that text is sharp on any screen. Populating again with the same text and settings costs a
// comparison.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/graphics/draw_state.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/text/text_layout.h"

namespace engine {

class GlyphAtlas;
class Texture2D;

enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : uint8_t { Truncate, Overflow };

struct TextGenerationSettings {
  Ref<Font> font;       ///< Null (or dead) draws with Font::Default().
  float fontSize = 14;  ///< Design units to the em.
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white();  ///< Colour tags replace it.
  float lineSpacing = 1;         ///< Times each line's own height from one line's top to the next.
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  /// Takes the largest whole size from min to max at which the text fits the rectangle (else the min); size tags
  /// keep their own sizes.
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10;
  float resizeTextMaxSize = 40;
  Vector2 generationExtents;  ///< The rectangle's size.
  Vector2 pivot{0.5f, 0.5f};  ///< The origin, as a fraction of the rectangle from its lower left.
  float scaleFactor = 1;      ///< Real pixels to the design unit.

  /// Exact comparison, for the generator's cache.
  bool SameAs(const TextGenerationSettings& other) const;
};

/// Where the caret goes before a code point, and how far the code point moves it.
struct TextCharacter {
  Vector2 cursorPos;  ///< The pen's x and the top of the line.
  float charWidth = 0;
};

struct TextLine {
  int startCharIdx = 0;
  float height = 0;
  float topY = 0;
  float width = 0;  ///< To the end of the last character that is not blank.
};

/// The space an inline quad tag reserved: its lower edge is on the baseline.
struct InlineQuad {
  std::string name;
  int charIndex = 0;  ///< Of the tag's '<'.
  Rect rect;
};

class TextGenerator {
 public:
  /// Draws into `atlas`, by default the shared one.
  explicit TextGenerator(GlyphAtlas* atlas = nullptr);

  /// Lays out `text` (UTF-8; bad bytes read as U+FFFD).
  void Populate(std::string_view text, const TextGenerationSettings& settings);
  /// The width of the text unwrapped, and its height wrapped to the settings' width (neither truncated nor
  /// fitted). Right at once, with no frame and no rasterising.
  float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
  /// Forgets the cache, for when a font's fallbacks changed.
  void Invalidate();
  /// Whether the glyph atlas grew or was cleared since the last Populate, so that the quads' texture coordinates
  /// are out of date and the text must be populated again. Populating a text can grow the atlas, so whoever
  /// populates several texts and then draws them checks this for each once all are populated.
  bool IsStale() const;

  /// Four for each code point.
  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  /// One for each code point.
  const std::vector<TextCharacter>& characters() const { return characters_; }
  /// The lines shown (truncated ones left out): empty only when not even the first line fits.
  const std::vector<TextLine>& lines() const { return lines_; }
  const std::vector<InlineQuad>& inlineQuads() const { return quads_; }
  int characterCount() const { return static_cast<int>(characters_.size()); }
  /// Code points on the lines shown.
  int characterCountVisible() const { return visibleCount_; }
  /// The box of the lines shown.
  Rect rectExtents() const { return extents_; }
  float fontSizeUsedForBestFit() const { return usedSize_; }
  /// The texture the quads sample, and how to draw them.
  const Texture2D* texture() const;
  DrawState drawState() const;
  /// Layouts done rather than taken from the cache, for tests and benchmarks.
  int layoutCount() const { return layoutCount_; }

 private:
  const ShapedText& Shape(std::string_view text, const TextGenerationSettings& settings);
  const Font& FontOf(const TextGenerationSettings& settings) const;
  float FitSize(const ShapedText& shaped, const TextGenerationSettings& settings, float maxWidth);
  // False when the atlas ran out of room for a glyph.
  bool Emit(const ShapedText& shaped, const TextLayout& layout, const TextGenerationSettings& settings);

  GlyphAtlas* atlas_;
  // The last shaping, by what it depends on.
  std::string shapedText_;
  ObjectHandle shapedFont_;
  FontStyle shapedStyle_ = FontStyle::Normal;
  bool shapedRich_ = false;
  bool hasShaped_ = false;
  ShapedText shaped_;
  // The last population, by what it depends on.
  std::string populatedText_;
  TextGenerationSettings populatedSettings_;
  int populatedGeneration_ = -1;

  std::vector<Vertex2D> vertices_;
  std::vector<TextCharacter> characters_;
  std::vector<TextLine> lines_;
  std::vector<InlineQuad> quads_;
  int visibleCount_ = 0;
  Rect extents_;
  float usedSize_ = 0;
  int layoutCount_ = 0;
};

}  // namespace engine
