/*
 * A rebuild works out the rectangle left inside the cuts, then adds up to three quads: a slanted
 * band on each side that has a cut, and a plain centre. Rows and columns trace the same outline
 * but divide it differently, which decides where the two band colours fall. Every quad goes
 * through the static helpers, which take texture coordinates from the whole rect, so the picture
 * runs on across the bands.
 */
#include "ui_graphics/shapes/cut_corner_rect_graphic.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Color32;
using engine::Rect;
using engine::Vector2;
using engine::ui::VertexHelper;

void CutCornerRectGraphic::Describe(engine::TypeInfo<CutCornerRectGraphic>& type) {
  type.Base<PrimitiveGraphicBase>()
      .Field("cornerSize", &CutCornerRectGraphic::cornerSize)
      .Field("cutUpperLeft", &CutCornerRectGraphic::cutUpperLeft_)
      .Field("cutUpperRight", &CutCornerRectGraphic::cutUpperRight_)
      .Field("cutLowerLeft", &CutCornerRectGraphic::cutLowerLeft_)
      .Field("cutLowerRight", &CutCornerRectGraphic::cutLowerRight_)
      .Field("makeColumns", &CutCornerRectGraphic::makeColumns_)
      .Field("useColorUp", &CutCornerRectGraphic::useColorUp_)
      .Field("colorUp", &CutCornerRectGraphic::colorUp_)
      .Field("useColorDown", &CutCornerRectGraphic::useColorDown_)
      .Field("colorDown", &CutCornerRectGraphic::colorDown_);
}

// The cut flags decide which bands exist, so changing one asks for a rebuild; `cornerSize` is a
// plain field, and writing it marks nothing.
void CutCornerRectGraphic::SetCutUpperLeft(bool value) {
  cutUpperLeft_ = value;
  SetAllDirty();
}

void CutCornerRectGraphic::SetCutUpperRight(bool value) {
  cutUpperRight_ = value;
  SetAllDirty();
}

void CutCornerRectGraphic::SetCutLowerLeft(bool value) {
  cutLowerLeft_ = value;
  SetAllDirty();
}

void CutCornerRectGraphic::SetCutLowerRight(bool value) {
  cutLowerRight_ = value;
  SetAllDirty();
}

void CutCornerRectGraphic::SetMakeColumns(bool value) {
  makeColumns_ = value;
  SetAllDirty();
}

int CutCornerRectGraphic::AddVertexAt(float x, float y, Rect uvArea, VertexHelper& vh, Color32 color) {
  // Position within the area becomes the coordinate: x 25 in an area from 0 to 100 gives u 0.25.
  const Vector2 uv(Mathf::InverseLerp(uvArea.xMin(), uvArea.xMax(), x),
                   Mathf::InverseLerp(uvArea.yMin(), uvArea.yMax(), y));
  vh.AddVert(engine::Vector3(x, y, 0), color, uv);
  return vh.currentVertCount() - 1;
}

// Each quad adds four vertices of its own, even where it touches another band. Shared vertices
// would have a single colour and blend the bands into each other.
void CutCornerRectGraphic::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Rect uvArea, Color32 color,
                                   VertexHelper& vh) {
  const auto ia = static_cast<uint32_t>(AddVertexAt(a.x, a.y, uvArea, vh, color));
  const auto ib = static_cast<uint32_t>(AddVertexAt(b.x, b.y, uvArea, vh, color));
  const auto ic = static_cast<uint32_t>(AddVertexAt(c.x, c.y, uvArea, vh, color));
  const auto id = static_cast<uint32_t>(AddVertexAt(d.x, d.y, uvArea, vh, color));
  // The triangles share the diagonal from c to a, so the corners have to follow the outline in
  // order. The calls in this class all go clockwise; keep that in new ones, so the triangles face
  // the same way.
  vh.AddTriangle(ia, ib, ic);
  vh.AddTriangle(ic, id, ia);
}

void CutCornerRectGraphic::AddQuad(Rect r, Rect uvArea, Color32 color, VertexHelper& vh) {
  AddQuad(Vector2(r.xMin(), r.yMin()), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMax()),
          Vector2(r.xMax(), r.yMin()), uvArea, color, vh);
}

void CutCornerRectGraphic::OnPopulateMesh(VertexHelper& vh) {
  const Color32 tint = color();
  vh.Clear();
  const bool anyCut = cutUpperLeft_ || cutUpperRight_ || cutLowerLeft_ || cutLowerRight_;
  // Tested after the clear, so with no corner cut, or a cut size of zero, the mesh stays empty.
  if (!anyCut || cornerSize.sqrMagnitude() <= 0) return;

  const Rect rect = rectTransform().rect();
  // One cut corner is enough to give its whole side a band; the side's other corner then stays
  // square.
  const bool left = cutUpperLeft_ || cutLowerLeft_, right = cutUpperRight_ || cutLowerRight_;
  const bool top = cutUpperLeft_ || cutUpperRight_, bottom = cutLowerLeft_ || cutLowerRight_;
  // The rectangle inside the cuts; each cut moves one edge and keeps the opposite one.
  const float xMin = rect.xMin() + (left ? cornerSize.x : 0), xMax = rect.xMax() - (right ? cornerSize.x : 0);
  const float yMin = rect.yMin() + (bottom ? cornerSize.y : 0), yMax = rect.yMax() - (top ? cornerSize.y : 0);
  // Without its flag a band falls back to the graphic's own colour, which the centre always uses.
  const Color32 upTint = useColorUp_ ? colorUp_ : tint;
  const Color32 downTint = useColorDown_ ? colorDown_ : tint;

  if (makeColumns_) {
    // In columns a cut lowers or raises the band's outer corner and leaves x alone. For a rect of
    // 100 by 60 from (0, 0) with 16 by 16 cut off the upper left, `ul` is (0, 44) and the left
    // band slants up to (16, 60).
    const Vector2 ul(rect.xMin(), cutUpperLeft_ ? yMax : rect.yMax());
    const Vector2 ur(rect.xMax(), cutUpperRight_ ? yMax : rect.yMax());
    const Vector2 ll(rect.xMin(), cutLowerLeft_ ? yMin : rect.yMin());
    const Vector2 lr(rect.xMax(), cutLowerRight_ ? yMin : rect.yMin());
    if (left) AddQuad(ll, ul, Vector2(xMin, rect.yMax()), Vector2(xMin, rect.yMin()), rect, upTint, vh);
    if (right) AddQuad(ur, lr, Vector2(xMax, rect.yMin()), Vector2(xMax, rect.yMax()), rect, downTint, vh);
    // On a side without cuts, xMin or xMax is still the rect's own edge, so the centre fills the
    // space where no band was added.
    AddQuad(Rect(xMin, rect.yMin(), xMax - xMin, rect.height), rect, tint, vh);
  } else {
    // In rows a cut moves the corner sideways instead. The same rect gets `ul` (16, 60), a top
    // band widening down to the full width at y 44, and a centre row from 0 to 44.
    const Vector2 ul(cutUpperLeft_ ? xMin : rect.xMin(), rect.yMax());
    const Vector2 ur(cutUpperRight_ ? xMax : rect.xMax(), rect.yMax());
    const Vector2 ll(cutLowerLeft_ ? xMin : rect.xMin(), rect.yMin());
    const Vector2 lr(cutLowerRight_ ? xMax : rect.xMax(), rect.yMin());
    if (bottom) AddQuad(lr, ll, Vector2(rect.xMin(), yMin), Vector2(rect.xMax(), yMin), rect, downTint, vh);
    if (top) AddQuad(ul, ur, Vector2(rect.xMax(), yMax), Vector2(rect.xMin(), yMax), rect, upTint, vh);
    AddQuad(Rect(rect.xMin(), yMin, rect.width, yMax - yMin), rect, tint, vh);
  }
}

}  // namespace ui_graphics
