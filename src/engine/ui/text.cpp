/*
 * Lays out a string with a TextGenerator and turns the result into quads that sample the shared
 * glyph atlas. Setters mark the text dirty, and OnPopulateMesh later regenerates the drawn quads
 * from the settings built by GetGenerationSettings. Layout questions use a second generator, so
 * measuring does not disturb the drawn result. Enabled texts are also kept in a static list,
 * through which RefreshStaleTexts finds those whose glyphs must be generated again.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

namespace {
// Holds plain pointers that own nothing. OnEnable adds an entry and OnDisable removes it, so an
// override of either must call the base version.
std::vector<Text*>& Enabled() {
  static std::vector<Text*> texts;
  return texts;
}
}  // namespace

// "text" is bound to its getter and setter, so setting it that way marks the text dirty, and a
// subclass's SetText override is honoured. The fields are bound straight to the members, past
// their setters.
void Text::Describe(TypeInfo<Text>& type) {
  type.Base<MaskableGraphic>()
      .Field("font", &Text::font_)
      .Property("text", &Text::text, &Text::SetText)
      .Field("fontSize", &Text::fontSize_)
      .Field("fontStyle", &Text::fontStyle_)
      .Field("lineSpacing", &Text::lineSpacing_)
      .Field("supportRichText", &Text::supportRichText_)
      .Field("alignment", &Text::alignment_)
      .Field("alignByGeometry", &Text::alignByGeometry_)
      .Field("horizontalOverflow", &Text::horizontalOverflow_)
      .Field("verticalOverflow", &Text::verticalOverflow_)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit_)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize_)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize_)
      .Method("SetText", &Text::SetText);
}

Text::Text() { raycastTarget_ = true; }

void Text::SetText(std::string text) {
  // Setting an equal string costs no rebuild, so callers may set the text every frame.
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
  SetLayoutDirty();
}

Font* Text::font() const { return font_.Get(); }

void Text::SetFont(Font* font) {
  if (font == font_.Get()) return;
  font_ = font;
  SetAllDirty();
}

float Text::pixelsPerUnit() const {
  Canvas* c = canvas();
  // A text without a canvas of its own yet looks up the hierarchy, which gives inactive texts the
  // right scale for their preferred size.
  if (!c) c = Canvas::NearestTo(gameObject());
  if (!c) return 1;
  Canvas& root = c->rootCanvas();
  // An overlay uses the factor as it is, even below 1. With a factor of 0.5, an overlay text gets
  // 0.5 and a text on any other canvas gets 1.
  if (root.drawnAsOverlay()) return root.scaleFactor();
  // In the world, glyphs are rasterised for how large the canvas is drawn: a pixel per canvas unit at least.
  return Mathf::Max(1.0f, root.scaleFactor());
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings s;
  s.font = font_;
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.color = color_;
  s.lineSpacing = lineSpacing_;
  s.richText = supportRichText_;
  s.alignment = alignment_;
  s.horizontalOverflow = horizontalOverflow_;
  s.verticalOverflow = verticalOverflow_;
  s.resizeTextForBestFit = resizeTextForBestFit_;
  s.resizeTextMinSize = resizeTextMinSize_;
  s.resizeTextMaxSize = resizeTextMaxSize_;
  s.generationExtents = extents;
  if (auto* rt = rectTransformOrNull()) s.pivot = rt->pivot();
  s.scaleFactor = pixelsPerUnit();
  return s;
}

void Text::Prepare(std::string_view text) const {
  // A local generator does the layout, so both member generators keep their contents; what remains
  // afterwards is the glyphs in the atlas.
  TextGenerator scratch;
  scratch.Populate(text, GetGenerationSettings(rectTransform().rect().size()));
}

std::shared_ptr<Texture2D> Text::mainTexture() const { return GlyphAtlas::Shared().texture(); }

Material* Text::defaultMaterial() const {
  // The atlas's material is only ever read by drawing.
  return const_cast<Material*>(&GlyphAtlas::Shared().material());
}

float Text::preferredWidth() const {
  return layoutGenerator_.GetPreferredWidth(text_, GetGenerationSettings(Vector2::zero()));
}

float Text::preferredHeight() const {
  auto* rt = rectTransformOrNull();
  // The height depends on the current rectangle width, where lines may wrap, so the width must be
  // settled before this is asked.
  const float width = rt ? rt->rect().width : 0;
  return layoutGenerator_.GetPreferredHeight(text_, GetGenerationSettings({width, 0}));
}

void Text::OnEnable() {
  MaskableGraphic::OnEnable();
  Enabled().push_back(this);
}

void Text::OnDisable() {
  std::erase(Enabled(), this);
  MaskableGraphic::OnDisable();
}

void Text::RefreshStaleTexts() {
  // Texts that have generated no characters are skipped. Only the vertices are marked, since the
  // string and its settings, and so its layout, have not changed.
  for (Text* t : Enabled())
    if (t->generator_.characterCount() > 0 && t->generator_.IsStale()) t->SetVerticesDirty();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = rectTransform().rect();
  generator_.Populate(text_, GetGenerationSettings(r.size()));
  const std::vector<Vertex2D>& quads = generator_.vertices();
  float shift = 0;
  if (alignByGeometry_ && !quads.empty()) {
    // Moves the drawn glyphs, not the pen, onto the rect's left or right edge.
    float lo = Mathf::Infinity, hi = Mathf::NegativeInfinity;
    // Going by quads[q] as upper left and quads[q + 2] as lower right, this finds the leftmost and
    // rightmost drawn x over all lines together.
    for (size_t q = 0; q + 3 < quads.size(); q += 4) {
      if (quads[q].position.Equals(quads[q + 2].position)) continue;  // an empty quad
      lo = Mathf::Min(lo, quads[q].position.x);
      hi = Mathf::Max(hi, quads[q + 2].position.x);
    }
    // TextAnchor runs row by row with three columns, so the remainder is the column: MiddleRight
    // is 5, and 5 % 3 = 2 means right. Centred text gets no shift.
    const int column = static_cast<int>(alignment_) % 3;
    // If every quad was empty, `lo` is still above `hi` and the shift stays 0 instead of becoming
    // infinite.
    if (lo <= hi) {
      if (column == 0) shift = r.xMin() - lo;
      if (column == 2) shift = r.xMax() - hi;
    }
  }
  // Empty quads are emitted as well, so quad n of the generator stays at vertices 4n to 4n + 3 of
  // what is added here.
  for (size_t q = 0; q + 3 < quads.size(); q += 4) {
    const auto start = static_cast<uint32_t>(vh.currentVertCount());
    for (size_t k = 0; k < 4; ++k) {
      const Vertex2D& v = quads[q + k];
      vh.AddVert(v.position + Vector3(shift, 0, 0), v.color, v.uv);
    }
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
  }
}

}  // namespace engine::ui
