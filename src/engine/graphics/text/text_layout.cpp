#include "engine/graphics/text/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

// Widths within this of the limit still fit, so that text measured at its preferred width wraps the same.
constexpr float kFitTolerance = 1e-3f;

class LineBuilder {
 public:
  LineBuilder(const ShapedText& shaped, const Font& font, TextLayout& out, float lineSpacing)
      : shaped_(shaped), font_(font), out_(out), lineSpacing_(lineSpacing) {}

  // Closes the line of code points [start, end).
  void Finish(int start, int end) {
    LayoutLine line;
    line.start = start;
    line.end = end;
    float ascent = 0, depth = 0, height = 0, quadHeight = 0;
    bool any = false;
    for (int i = start; i < end; ++i) {
      const size_t k = static_cast<size_t>(i);
      const CharStyle& style = shaped_.markup.chars[k];
      if (style.quad >= 0) {
        const QuadTag& quad = shaped_.markup.quads[static_cast<size_t>(style.quad)];
        quadHeight = std::max(quadHeight, quad.size > 0 ? quad.size : out_.sizes[k]);
        line.width = std::max(line.width, out_.x[k] + out_.advance[k]);
      }
      if (style.markup || IsNewline(shaped_.codePoints[k])) continue;
      Measure(out_.sizes[k], ascent, depth, height);
      any = true;
      if (!IsWhitespace(shaped_.codePoints[k]) && out_.advance[k] > 0) {
        line.width = std::max(line.width, out_.x[k] + out_.advance[k]);
      }
    }
    if (!any) {
      // An empty line is as tall as the text would be there.
      const size_t at = static_cast<size_t>(std::min(start, static_cast<int>(out_.sizes.size()) - 1));
      Measure(out_.sizes.empty() ? out_.size : out_.sizes[at], ascent, depth, height);
    }
    const float gap = height - ascent - depth;
    const float raised = std::max(ascent, quadHeight);
    line.height = raised + depth + gap;
    line.baseline = gap * 0.5f + raised;
    if (!out_.lines.empty()) {
      const LayoutLine& previous = out_.lines.back();
      line.top = previous.top + previous.height * lineSpacing_;
    }
    for (int i = start; i < end; ++i) out_.lineOf[static_cast<size_t>(i)] = static_cast<int>(out_.lines.size());
    out_.lines.push_back(line);
  }

 private:
  void Measure(float size, float& ascent, float& depth, float& height) const {
    ascent = std::max(ascent, font_.Ascent(size));
    depth = std::max(depth, -font_.Descent(size));
    height = std::max(height, font_.LineHeight(size));
  }

  const ShapedText& shaped_;
  const Font& font_;
  TextLayout& out_;
  float lineSpacing_;
};

}  // namespace

TextLayout LayoutText(const ShapedText& shaped, const Font& font, float size, float maxWidth, float lineSpacing) {
  TextLayout out;
  out.size = size;
  const size_t count = shaped.codePoints.size();
  out.x.assign(count, 0);
  out.advance.assign(count, 0);
  out.sizes.assign(count, size);
  out.lineOf.assign(count, 0);
  for (size_t i = 0; i < count; ++i) {
    const CharStyle& style = shaped.markup.chars[i];
    const float em = style.size > 0 ? style.size : size;
    out.sizes[i] = em;
    if (style.quad >= 0) {
      const QuadTag& quad = shaped.markup.quads[static_cast<size_t>(style.quad)];
      out.advance[i] = (quad.size > 0 ? quad.size : em) * quad.width;
    } else if (!style.markup) {
      out.advance[i] = shaped.chars[i].advance * em;
    }
  }

  LineBuilder lines(shaped, font, out, std::max(lineSpacing, 0.0f));
  const float limit = maxWidth + kFitTolerance;
  int start = 0;
  int lastBreak = -1;  // the line may end after this code point
  float pen = 0;
  bool visible = false;  // something with width is on the line
  int i = 0;
  // Ends the line before `end` and goes on from there on a new one.
  auto newLine = [&](int end) {
    lines.Finish(start, end);
    start = end;
    i = end;
    lastBreak = -1;
    pen = 0;
    visible = false;
  };
  const int n = static_cast<int>(count);
  while (i < n) {
    const size_t k = static_cast<size_t>(i);
    const char32_t c = shaped.codePoints[k];
    const bool markup = shaped.markup.chars[k].markup;
    if (!markup && (IsNewline(c) || shaped.breaks[k] == LineBreak::Must)) {
      out.x[k] = pen;
      // CR LF is one break.
      const bool pair = c == U'\r' && i + 1 < n && shaped.codePoints[k + 1] == U'\n';
      if (pair) out.x[k + 1] = pen;
      newLine(i + (pair ? 2 : 1));
      continue;
    }
    const float advance = out.advance[k];
    if (visible && advance > 0 && !IsWhitespace(c) && pen + advance > limit) {
      // Back to the last break on the line, or else split the word here.
      newLine(lastBreak >= start ? lastBreak + 1 : i);
      continue;
    }
    out.x[k] = pen;
    pen += advance;
    if (advance > 0 && !IsWhitespace(c)) visible = true;
    if (shaped.breaks[k] == LineBreak::Allowed) lastBreak = i;
    ++i;
  }
  lines.Finish(start, n);

  for (const LayoutLine& line : out.lines) out.width = std::max(out.width, line.width);
  const LayoutLine& last = out.lines.back();
  out.height = last.top + last.height;
  return out;
}

}  // namespace engine
