/*
 * Moves whole glyphs sideways in a copy of the mesh's triangle stream and then replaces the mesh
 * with that copy. It walks the text's lines and the stream together, with one running glyph index
 * for both. Only line feeds in the string start a new line here; lines wrapped by the layout are
 * not told apart.
 */
#include "ui_graphics/text_effects/letter_spacing_effect.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "ui_graphics/text_effects/glyph_stream.h"

namespace ui_graphics {

using engine::ui::UIVertex;

void LetterSpacingEffect::Describe(engine::TypeInfo<LetterSpacingEffect>& type) {
  type.Field("spacing", &LetterSpacingEffect::spacing_);
}

void LetterSpacingEffect::SetSpacing(float value) {
  if (value == spacing_) return;
  spacing_ = value;
  if (engine::ui::Graphic* g = graphic()) g->SetVerticesDirty();
}

void LetterSpacingEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  const auto* text = GetComponent<engine::ui::Text>();
  if (!text) {
    engine::Debug::LogWarning("letter spacing needs a Text on its object; the mesh is left as it is", DebugPath());
    return;
  }
  // Spacing 10 at font size 20 gives 2 local units for each gap.
  const float letterOffset = spacing_ * text->fontSize() / 100;
  const float f = GlyphStream::AlignmentFactor(text->alignment());
  size_t g = 0;
  for (const size_t length : GlyphStream::LineLengths(text->text())) {
    // A line of n letters has n - 1 gaps, and the alignment factor says how much of that growth
    // goes to the left. Three centred letters with an offset of 2 shift by -2, 0 and 2. An empty
    // line is tested first because length - 1 would wrap round in an unsigned type.
    const float lineShift = length > 0 ? f * (letterOffset * static_cast<float>(length - 1)) : 0;
    for (size_t c = 0; c < length; ++c, ++g) {
      // A stream without every character's quad is left as the text built it.
      if (GlyphStream::kVerticesPerGlyph * g + 5 >= stream.size()) return;
      const float shift = letterOffset * static_cast<float>(c) - lineShift;
      for (size_t k = 0; k < GlyphStream::kVerticesPerGlyph; ++k)
        stream[GlyphStream::kVerticesPerGlyph * g + k].position.x += shift;
    }
    // The line feed has six vertices of its own in the stream, so skipping it keeps the index in
    // step with the next line.
    ++g;  // the line feed
  }
  // The mesh is cleared only after all lines are done, so the early returns above leave it whole.
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace ui_graphics
