/*
 * Multiplies vertex colours by a blend of two colours, either along one axis of the mesh or by
 * corner number within each group of four vertices. ModifyMesh chooses between the two ways, and
 * both ask Skips first, so filtered vertices keep their colour. That filter reads sourceGraphic_,
 * which OnEnable fills through CacheGraphic; it must be set before the mesh is modified unless
 * affectAllVertices_ is on. The setters store their value and then mark the graphic dirty.
 */
#include "ui_graphics/gradients/two_color_gradient_effect.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Color;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

namespace {
/// Channels closer than this count as the same colour.
constexpr float kColorTolerance = 0.003f;

bool EngineEqual(Color a, Color b) { return a == b; }
}  // namespace

void TwoColorGradientEffect::Describe(engine::TypeInfo<TwoColorGradientEffect>& type) {
  type.Field("gradientMode", &TwoColorGradientEffect::gradientMode_)
      .Field("direction", &TwoColorGradientEffect::direction_)
      .Field("affectAllVertices", &TwoColorGradientEffect::affectAllVertices_)
      .Field("firstColor", &TwoColorGradientEffect::firstColor_)
      .Field("secondColor", &TwoColorGradientEffect::secondColor_)
      .Field("sourceGraphic", &TwoColorGradientEffect::sourceGraphic_);
}

engine::ui::Graphic& TwoColorGradientEffect::RequiredGraphic() const {
  engine::ui::Graphic* g = graphic();
  if (!g) throw engine::NullReferenceError("the gradient has no graphic on its object");
  return *g;
}

void TwoColorGradientEffect::SetGradientMode(TwoColorGradientMode value) {
  // The value is stored before the graphic is looked up, so it stays set even when RequiredGraphic
  // throws; the other setters do the same.
  gradientMode_ = value;
  RequiredGraphic().SetVerticesDirty();
}

void TwoColorGradientEffect::SetDirection(int value) {
  direction_ = value;
  RequiredGraphic().SetVerticesDirty();
}

void TwoColorGradientEffect::SetAffectAllVertices(bool value) {
  affectAllVertices_ = value;
  RequiredGraphic().SetVerticesDirty();
}

void TwoColorGradientEffect::SetFirstColor(Color value) {
  firstColor_ = value;
  RequiredGraphic().SetAllDirty();
}

void TwoColorGradientEffect::SetSecondColor(Color value) {
  secondColor_ = value;
  RequiredGraphic().SetAllDirty();
}

void TwoColorGradientEffect::CacheGraphic() { sourceGraphic_ = graphic(); }

void TwoColorGradientEffect::OnEnable() {
  CacheGraphic();
  BaseMeshEffect::OnEnable();
}

bool TwoColorGradientEffect::ColorsMatch(Color a, Color b) {
  // Alpha is compared too. The test is negated so that a NaN channel counts as a mismatch.
  // Rounding 0.5 to 128/255 shifts it by about 0.002 and still matches, while a full 8-bit step of
  // about 0.0039 does not.
  for (int i = 0; i < 4; ++i)
    if (!(Mathf::Abs(a[i] - b[i]) < kColorTolerance)) return false;
  return true;
}

bool TwoColorGradientEffect::Skips(Color c, bool (*match)(Color, Color)) const {
  return !affectAllVertices_ && !match(c, sourceGraphic_->color());
}

void TwoColorGradientEffect::ModifyMesh(VertexHelper& vh) {
  if (vh.currentVertCount() == 0 || !IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  if (gradientMode_ == TwoColorGradientMode::Spread)
    ModifySpread(vh, stream);
  else
    ModifyCorners(vh);
}

void TwoColorGradientEffect::ModifyCorners(VertexHelper& vh) const {
  const Color middle = Color::Lerp(secondColor_, firstColor_, 0.5f);
  UIVertex v;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    if (Skips(v.color, ColorsMatch)) continue;
    // Corners are counted by vertex index, so the mesh must hold its vertices in fours: vertex 6
    // is corner 2 of the second quad. Skipped vertices still count.
    const int k = i % 4;
    Color tint;
    switch (direction_) {
      case 0:
        tint = k <= 1 ? firstColor_ : secondColor_;
        break;
      case 1:
        tint = k == 0 || k == 3 ? firstColor_ : secondColor_;
        break;
      case 2:
        tint = k == 0 ? firstColor_ : (k == 2 ? secondColor_ : middle);
        break;
      case 3:
        tint = k == 1 ? firstColor_ : (k == 3 ? secondColor_ : middle);
        break;
      default:
        // The continue belongs to the vertex loop, so an unknown direction writes the vertex back
        // untinted.
        vh.SetUIVertex(v, i);
        continue;
    }
    v.color = static_cast<Color>(v.color) * tint;
    vh.SetUIVertex(v, i);
  }
}

void TwoColorGradientEffect::ModifySpread(VertexHelper& vh, const std::vector<UIVertex>& stream) {
  // The reset is kept in the field, so direction() reports 0 afterwards, also after a later switch
  // to Corners.
  if (direction_ == 2 || direction_ == 3) direction_ = 0;
  const bool alongY = direction_ == 0;
  const auto coordinate = [alongY](const UIVertex& v) { return alongY ? v.position.y : v.position.x; };
  // From the stream's last vertex (the second colour) to its first (the first colour). When both lie at one
  // place, as on a single quad, the gradient spans the mesh's extent instead, the first colour at the end nearest
  // the first vertex.
  float a = coordinate(stream.back()), b = coordinate(stream.front());
  if (!(b - a != 0) || !Mathf::IsFinite(b - a)) {
    const auto [low, high] = std::minmax_element(
        stream.begin(), stream.end(), [&](const auto& p, const auto& q) { return coordinate(p) < coordinate(q); });
    const float lo = coordinate(*low), hi = coordinate(*high);
    // With an extent of 0 to 10 and the first vertex at 0, a becomes 10 and b 0: span is -10, a
    // vertex at 10 gets t 0 and the second colour, one at 0 gets t 1 and the first. A tie picks
    // the low end.
    const bool firstAtLow = b - lo <= hi - b;
    a = firstAtLow ? hi : lo;
    b = firstAtLow ? lo : hi;
  }
  const float span = b - a;
  UIVertex v;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    if (Skips(v.color, EngineEqual)) continue;
    // A mesh without extent takes the middle of the gradient.
    const float t = span != 0 ? (coordinate(v) - a) / span : 0.5f;
    v.color = static_cast<Color>(v.color) * Color::Lerp(secondColor_, firstColor_, t);
    vh.SetUIVertex(v, i);
  }
}

}  // namespace ui_graphics
