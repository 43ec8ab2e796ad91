/*
 * Turns a string and its settings into vertices, caret positions and lines. Populate shapes the
 * text, picks a size, lays it out and has Emit write the results, while the preferred-size queries
 * stop after the layout. Two caches carry the state: one holds the last shaping, the other marks
 * what the current output was made from, including the atlas generation. That generation matters
 * because texture coordinates go out of date when the atlas changes, so Populate must run again
 * before such quads are drawn.
 */
#include "engine/graphics/text/text_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/graphics/text/font_face.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/utf8.h"

namespace engine {

namespace {

// Sizes past this are taken for mistakes and clamped, in design units.
constexpr float kMaxFontSize = 4096;
// Heights and widths within this of the rectangle still fit it.
constexpr float kFitTolerance = 1e-3f;

float Finite(float value, float fallback = 0) { return std::isfinite(value) ? value : fallback; }
// Finite has to come first, since std::clamp passes NaN through. An infinite size therefore
// becomes 0, not the maximum.
float ClampSize(float size) { return std::clamp(Finite(size), 0.0f, kMaxFontSize); }
// Rounds to the nearest real pixel and back to design units: at scale 2, 10.3 becomes 20.6, then
// 21, then 10.5. `scale` must not be zero.
float Snap(float value, float scale) { return std::round(value * scale) / scale; }

// Both helpers rely on TextAnchor listing its values row by row, three to a row: MiddleRight is 5,
// so column 2 and row 1.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }  // left, centre, right
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }     // upper, middle, lower

}  // namespace

// A NaN in one of the plain float fields never equals itself, so such settings miss the cache and
// are laid out each time.
bool TextGenerationSettings::SameAs(const TextGenerationSettings& o) const {
  return font.handle() == o.font.handle() && fontSize == o.fontSize && fontStyle == o.fontStyle &&
         color.Equals(o.color) && lineSpacing == o.lineSpacing && richText == o.richText && alignment == o.alignment &&
         horizontalOverflow == o.horizontalOverflow && verticalOverflow == o.verticalOverflow &&
         resizeTextForBestFit == o.resizeTextForBestFit && resizeTextMinSize == o.resizeTextMinSize &&
         resizeTextMaxSize == o.resizeTextMaxSize && generationExtents.x == o.generationExtents.x &&
         generationExtents.y == o.generationExtents.y && pivot.x == o.pivot.x && pivot.y == o.pivot.y &&
         scaleFactor == o.scaleFactor;
}

// The atlas is not owned and has to outlive the generator. Null is replaced here, so the other
// methods use atlas_ unchecked.
TextGenerator::TextGenerator(GlyphAtlas* atlas) : atlas_(atlas != nullptr ? atlas : &GlyphAtlas::Shared()) {}

const Font& TextGenerator::FontOf(const TextGenerationSettings& settings) const {
  const Font* font = settings.font.Get();
  return font != nullptr ? *font : *Font::Default();
}

// The result refers to shaped_, which the next call with other input overwrites.
const ShapedText& TextGenerator::Shape(std::string_view text, const TextGenerationSettings& settings) {
  const Font& font = FontOf(settings);
  // Size, width, spacing and colour are left out of the key because shaping does not take them, so
  // the trial layouts of FitSize and the preferred-size queries can share one shaping.
  if (hasShaped_ && text == shapedText_ && font.handle() == shapedFont_ && settings.fontStyle == shapedStyle_ &&
      settings.richText == shapedRich_) {
    return shaped_;
  }
  shaped_ = ShapeText(DecodeUtf8(text), font, settings.fontStyle, settings.richText);
  shapedText_ = std::string(text);
  shapedFont_ = font.handle();
  shapedStyle_ = settings.fontStyle;
  shapedRich_ = settings.richText;
  hasShaped_ = true;
  return shaped_;
}

void TextGenerator::Invalidate() {
  hasShaped_ = false;
  // Clearing hasShaped_ alone would not do: Populate compares its own key first and would return
  // before reaching Shape.
  populatedGeneration_ = -1;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
  const ShapedText& shaped = Shape(text, settings);
  const float inf = std::numeric_limits<float>::infinity();
  return LayoutText(shaped, FontOf(settings), ClampSize(settings.fontSize), inf, Finite(settings.lineSpacing, 1)).width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
  const ShapedText& shaped = Shape(text, settings);
  // Under Wrap a negative or non-finite width counts as 0, which puts each visible character on a
  // line of its own.
  const float maxWidth = settings.horizontalOverflow == HorizontalWrapMode::Wrap
                             ? std::max(Finite(settings.generationExtents.x), 0.0f)
                             : std::numeric_limits<float>::infinity();
  return LayoutText(shaped, FontOf(settings), ClampSize(settings.fontSize), maxWidth, Finite(settings.lineSpacing, 1))
      .height;
}

// Binary search over whole sizes, taking it that once a size fails, larger ones fail too. From 10
// to 40 it tries 25; if that fits, 33; if that does not, 29, and so on. `best` starts at the
// minimum, which is the answer when nothing fits.
float TextGenerator::FitSize(const ShapedText& shaped, const TextGenerationSettings& settings, float maxWidth) {
  const float width = std::max(Finite(settings.generationExtents.x), 0.0f);
  const float height = std::max(Finite(settings.generationExtents.y), 0.0f);
  int low = static_cast<int>(std::max(1.0f, std::round(ClampSize(settings.resizeTextMinSize))));
  int high = static_cast<int>(std::max(1.0f, std::round(ClampSize(settings.resizeTextMaxSize))));
  if (high < low) std::swap(low, high);
  int best = low;
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    TextLayout layout =
        LayoutText(shaped, FontOf(settings), static_cast<float>(mid), maxWidth, Finite(settings.lineSpacing, 1));
    // Width is tested even when wrapping, because a line keeps its first visible character however
    // wide it is.
    if (layout.height <= height + kFitTolerance && layout.width <= width + kFitTolerance) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return static_cast<float>(best);
}

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  if (populatedGeneration_ == atlas_->generation() && text == populatedText_ && settings.SameAs(populatedSettings_)) {
    return;
  }
  ++layoutCount_;
  const ShapedText& shaped = Shape(text, settings);
  const float maxWidth = settings.horizontalOverflow == HorizontalWrapMode::Wrap
                             ? std::max(Finite(settings.generationExtents.x), 0.0f)
                             : std::numeric_limits<float>::infinity();
  // Best fit ignores fontSize altogether.
  const float size = settings.resizeTextForBestFit ? FitSize(shaped, settings, maxWidth) : ClampSize(settings.fontSize);
  const TextLayout layout = LayoutText(shaped, FontOf(settings), size, maxWidth, Finite(settings.lineSpacing, 1));
  // A full atlas starts again empty, once: the glyphs of one text fit unless they are huge.
  if (!Emit(shaped, layout, settings)) {
    atlas_->Clear();
    // Emit resets its output at the start, so a second run leaves nothing over from the first.
    if (!Emit(shaped, layout, settings)) {
      Debug::LogWarning(
          "Some glyphs of a text do not fit in the glyph atlas even when it is empty; they are not drawn");
    }
  }
  populatedText_ = std::string(text);
  populatedSettings_ = settings;
  // Read after Emit, which may itself have changed the atlas; an earlier value would make the
  // fresh result look stale.
  populatedGeneration_ = atlas_->generation();
}

// Rebuilds all the output from a finished layout. A glyph without room keeps its empty quad and
// the rest go on, so the result is usable even when this returns false.
bool TextGenerator::Emit(const ShapedText& shaped, const TextLayout& layout, const TextGenerationSettings& settings) {
  const size_t count = shaped.codePoints.size();
  const float scale = Finite(settings.scaleFactor) > 0 ? settings.scaleFactor : 1.0f;
  const float width = std::max(Finite(settings.generationExtents.x), 0.0f);
  const float height = std::max(Finite(settings.generationExtents.y), 0.0f);
  const Color32 baseColor(settings.color);
  usedSize_ = layout.size;
  vertices_.assign(count * 4, Vertex2D{});
  characters_.assign(count, TextCharacter{});
  lines_.clear();
  quads_.clear();

  size_t shown = layout.lines.size();
  // Lines are dropped from the first one that passes the bottom edge, even if a later one is
  // shorter.
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    shown = 0;
    while (shown < layout.lines.size() &&
           layout.lines[shown].top + layout.lines[shown].height <= height + kFitTolerance) {
      ++shown;
    }
  }
  visibleCount_ = shown < layout.lines.size() ? layout.lines[shown].start : static_cast<int>(count);
  // Only the lines shown count, so middle and lower alignment place what is visible rather than
  // the whole text.
  const float textHeight = shown > 0 ? layout.lines[shown - 1].top + layout.lines[shown - 1].height : 0;
  const float left = -Finite(settings.pivot.x) * width;
  const float bottom = -Finite(settings.pivot.y) * height;
  const int row = Row(settings.alignment);
  // With y up, a height of 100, a centred pivot and 40 of text, bottom is -50 and a middle row
  // starts at -50 + 70 = 20, ending at -20.
  const float top =
      row == 0 ? bottom + height : (row == 1 ? bottom + (height + textHeight) * 0.5f : bottom + textHeight);

  std::vector<float> lineX(layout.lines.size()), lineTop(layout.lines.size()), baseline(layout.lines.size());
  float minX = std::numeric_limits<float>::infinity(), maxX = -minX;
  for (size_t l = 0; l < layout.lines.size(); ++l) {
    const LayoutLine& line = layout.lines[l];
    // The column multiplies half the free width: a line of 120 in 200 is moved by 0, 40 or 80. A
    // line wider than the rectangle gives a negative shift, so centred text sticks out equally on
    // both sides.
    lineX[l] = Snap(left + static_cast<float>(Column(settings.alignment)) * (width - line.width) * 0.5f, scale);
    lineTop[l] = top - line.top;
    baseline[l] = Snap(lineTop[l] - line.baseline, scale);
    if (l < shown) {
      lines_.push_back({line.start, line.height, lineTop[l], line.width});
      minX = std::min(minX, lineX[l]);
      maxX = std::max(maxX, lineX[l] + line.width);
    }
  }
  extents_ = shown > 0 ? Rect(minX, top - textHeight, maxX - minX, textHeight) : Rect(left, top, 0, 0);

  struct Pending {
    size_t quad;
    PixelRect pixels;
  };
  std::vector<Pending> pending;
  bool complete = true;
  for (size_t i = 0; i < count; ++i) {
    const size_t l = static_cast<size_t>(layout.lineOf[i]);
    const float pen = lineX[l] + layout.x[i];
    characters_[i] = {{pen, lineTop[l]}, layout.advance[i]};
    const CharStyle& style = shaped.markup.chars[i];
    const Color32 color = style.hasColor ? style.color : baseColor;
    Vertex2D* quad = &vertices_[i * 4];
    // All four corners start at the pen, giving a quad without area. The cases that leave the loop
    // early keep it, so vertex i * 4 still belongs to code point i.
    for (int k = 0; k < 4; ++k) quad[k] = {{pen, baseline[l], 0}, {}, color};
    // Leaving before the atlas is asked keeps hidden lines from taking up room in it.
    if (l >= shown) continue;
    if (style.quad >= 0) {
      const QuadTag& tag = shaped.markup.quads[static_cast<size_t>(style.quad)];
      const float quadHeight = tag.size > 0 ? tag.size : layout.sizes[i];
      quads_.push_back({tag.name, static_cast<int>(i), Rect(pen, baseline[l], layout.advance[i], quadHeight)});
      continue;
    }
    const ShapedChar& c = shaped.chars[i];
    const float em = layout.sizes[i];
    if (c.face == nullptr || !(em > 0)) continue;
    const AtlasGlyph glyph = atlas_->Get(*c.face, c.glyph, em * scale, c.synthesis);
    if (!glyph.stored) {
      complete = false;
      continue;
    }
    if (glyph.pixels.width <= 0 || glyph.pixels.height <= 0) continue;
    // Design units to one pixel of the bitmap: 1 / scale unless the size was clamped or quantised.
    const float unit = em / glyph.pixelSize;
    // Only the glyph's origin is snapped. The bitmap's offset and size are then added in whole
    // bitmap pixels, so its edges stay on the pixel grid whenever `unit` is 1 / scale.
    const float x0 = Snap(pen + c.offsetX * em, scale) + static_cast<float>(glyph.left) * unit;
    const float y1 = baseline[l] + Snap(c.offsetY * em, scale) + static_cast<float>(glyph.top) * unit;
    const float x1 = x0 + static_cast<float>(glyph.pixels.width) * unit;
    const float y0 = y1 - static_cast<float>(glyph.pixels.height) * unit;
    quad[0].position = {x0, y1, 0};
    quad[1].position = {x1, y1, 0};
    quad[2].position = {x1, y0, 0};
    quad[3].position = {x0, y0, 0};
    pending.push_back({i * 4, glyph.pixels});
  }
  // Texture coordinates last: the atlas may have grown while glyphs were added.
  for (const Pending& p : pending) {
    const Rect uv = atlas_->UvRect(p.pixels);
    // The upper corners take yMax, matching the corner order of the positions set above.
    vertices_[p.quad + 0].uv = {uv.x, uv.yMax()};
    vertices_[p.quad + 1].uv = {uv.xMax(), uv.yMax()};
    vertices_[p.quad + 2].uv = {uv.xMax(), uv.y};
    vertices_[p.quad + 3].uv = {uv.x, uv.y};
  }
  return complete;
}

bool TextGenerator::IsStale() const { return populatedGeneration_ != atlas_->generation(); }

const Texture2D* TextGenerator::texture() const { return atlas_->texture().get(); }

DrawState TextGenerator::drawState() const {
  return {.material = &atlas_->material(), .texture = atlas_->texture().get(), .blend = BlendMode::Alpha};
}

}  // namespace engine
