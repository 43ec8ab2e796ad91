/*
 * Lays a text out again on a grid by overwriting the x of each glyph's corners, while y keeps what
 * the text gave it. OnEnable finds the text and its rect through Setup, and ModifyMesh reads font
 * size, alignment, string and rect width from them. Each line gets a starting centre from its
 * alignment, and that centre then advances a cell, or half a cell, with each glyph. The work is
 * done on a copy of the stream, which replaces the mesh at the end.
 */
#include "ui_graphics/text_effects/monospace_text_effect.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "ui_graphics/text_effects/glyph_stream.h"

namespace ui_graphics {

using engine::ui::UIVertex;

namespace {
/// A narrow glyph sits this many cells left of its cell's centre.
constexpr float kNarrowShift = -0.25f;
}  // namespace

void MonospaceTextEffect::Describe(engine::TypeInfo<MonospaceTextEffect>& type) {
  type.Field("spacing", &MonospaceTextEffect::spacing_)
      .Field("narrowGlyphWidth", &MonospaceTextEffect::narrowGlyphWidth)
      .Field("halfCellForNarrow", &MonospaceTextEffect::halfCellForNarrow)
      .Field("rectTransform", &MonospaceTextEffect::rectTransform_)
      .Field("text", &MonospaceTextEffect::text_);
}

void MonospaceTextEffect::SetSpacing(float value) {
  // An unchanged value asks for no rebuild.
  if (value == spacing_) return;
  spacing_ = value;
  if (engine::ui::Graphic* g = graphic()) g->SetVerticesDirty();
}

void MonospaceTextEffect::Setup() {
  text_ = GetComponent<engine::ui::Text>();
  if (!text_) {
    engine::Debug::LogWarning("a monospace layout needs a Text on its object; add one before the effect", DebugPath());
    return;
  }
  rectTransform_ = &text_->rectTransform();
}

void MonospaceTextEffect::OnEnable() {
  // Runs before the base class enables the effect, so the text and rect are already looked up by
  // then.
  Setup();
  BaseMeshEffect::OnEnable();
}

void MonospaceTextEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  const float cell = spacing_ * text_->fontSize() / 100;
  const float half = cell * 0.5f;
  const float f = GlyphStream::AlignmentFactor(text_->alignment());
  // Offset from the line's aligned edge to the nearest cell centre: half a cell to the right for
  // left-aligned text, half a cell to the left for right-aligned, none when centred.
  const float start = half * (1 - 2 * f);
  const float narrowShift = cell * kNarrowShift;
  const float width = rectTransform_->rect().width;

  size_t g = 0;
  for (const size_t length : GlyphStream::LineLengths(text_->text())) {
    float centre = 0;
    // With width 200 and cell 20, a left-aligned line starts at -90, so its first cell begins at
    // the left edge, -100. Three right-aligned glyphs get centres 50, 70 and 90, the last cell
    // ending at 100; three centred ones get -20, 0 and 20. The length test keeps length - 1 from
    // wrapping on an empty line.
    if (length > 0) centre = start - (f * (cell * static_cast<float>(length - 1)) - (f - 0.5f) * width);
    for (size_t c = 0; c < length; ++c, ++g) {
      const size_t first = GlyphStream::kVerticesPerGlyph * g;
      if (first + 5 >= stream.size()) return;  // left as the text built it
      // Upper right minus upper left; it must be read before the corners are overwritten below.
      const float w = stream[first + 1].position.x - stream[first].position.x;
      const bool narrow = halfCellForNarrow && w < narrowGlyphWidth;
      // A narrow glyph uses the left half of the cell round the current centre. With cell 20 and
      // centre -90 that half runs from -100 to -90, so the glyph sits at -95.
      const float shift = narrow ? narrowShift : 0;
      // Vertices 0, 4 and 5 are the glyph's left corners, and 1, 2 and 3 its right ones.
      for (const size_t k : {0, 4, 5}) stream[first + k].position.x = centre - w / 2 + shift;
      for (const size_t k : {1, 2, 3}) stream[first + k].position.x = centre + w / 2 + shift;
      // After a narrow glyph the centre moves only half a cell, from -90 to -80 in that example,
      // so the next full cell begins at -90, where the narrow one ended.
      centre += narrow ? half : cell;
    }
    // The line feed takes up a glyph's place in the stream and has to be stepped over.
    ++g;  // the line feed
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace ui_graphics
