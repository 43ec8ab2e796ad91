/*
 * Keeps two curves in step with the graphic's rect and bends the mesh over the surface between
 * them. The curve points exist twice: in local units on the handles, which the bending reads, and
 * as fractions of the rect, which outlast a change of size. HandlesChanged carries points from
 * handles to copies, RestoreHandlesFromNormalized carries them back. Both call SetupHandles first,
 * so handles and copies exist before they are indexed. In a mesh rebuild the quads are cut up,
 * then each vertex is normalised and replaced by its surface point.
 */
#include "ui_graphics/curved/curved_graphic_effect.h"

#include "engine/core/game_object.h"
#include "engine/graphics/mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

using engine::Vector3;
using engine::ui::UIVertex;

namespace {
/// The flat curve of handle `i` at point `j`, in normalised coordinates: along the lower or the upper edge.
Vector3 FlatPoint(size_t i, size_t j) { return {static_cast<float>(j) / 3, i == 0 ? 0.0f : 1.0f, 0}; }
}  // namespace

void CurvedGraphicEffect::Describe(engine::TypeInfo<CurvedGraphicEffect>& type) {
  type.Field("applyCurve", &CurvedGraphicEffect::applyCurve)
      .Field("keepHandlesOnResize", &CurvedGraphicEffect::keepHandlesOnResize)
      .Field("resolution", &CurvedGraphicEffect::resolution)
      .Field("rectTransform", &CurvedGraphicEffect::rectTransform_)
      .Field("targetGraphic", &CurvedGraphicEffect::targetGraphic_)
      .Field("referenceEffect", &CurvedGraphicEffect::referenceEffect_)
      .Field("handles", &CurvedGraphicEffect::handles_)
      .Field("normalizedHandlePoints", &CurvedGraphicEffect::normalizedHandlePoints_);
}

engine::ui::RectTransform* CurvedGraphicEffect::rectTransform() const { return rectTransform_.Get(); }
engine::ui::Graphic* CurvedGraphicEffect::targetGraphic() const { return targetGraphic_.Get(); }

// Local coordinates have their origin at the pivot, so the pivot's offset is added before
// dividing. With a width of 200 and a pivot of 0.5, x = 50 gives (50 + 100) / 200 = 0.75. z stays
// in units, as the rect has no depth.
Vector3 CurvedGraphicEffect::Normalize(Vector3 p, Vector3 fallback) const {
  const engine::Rect rect = rectTransform_->rect();
  const engine::Vector2 pivot = rectTransform_->pivot();
  const float w = rect.width, h = rect.height;
  return {w != 0 ? (p.x + w * pivot.x) / w : fallback.x, h != 0 ? (p.y + h * pivot.y) / h : fallback.y, p.z};
}

// The inverse of Normalize: 0.75 in that rect gives 150 - 100 = 50.
Vector3 CurvedGraphicEffect::Denormalize(Vector3 n) const {
  const engine::Rect rect = rectTransform_->rect();
  const engine::Vector2 pivot = rectTransform_->pivot();
  return {n.x * rect.width - rect.width * pivot.x, n.y * rect.height - rect.height * pivot.y, n.z};
}

// Needs both handles, each with its four points.
Vector3 CurvedGraphicEffect::SurfacePoint(float u, float v) const {
  return handles_[0]->Evaluate(u) * (1 - v) + handles_[1]->Evaluate(u) * v;
}

// The derivative along u alone; its length is not made 1.
Vector3 CurvedGraphicEffect::SurfaceTangent(float u, float v) const {
  return handles_[0]->EvaluateDerivative(u) * (1 - v) + handles_[1]->EvaluateDerivative(u) * v;
}

void CurvedGraphicEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> list;
  vh.GetUIVertexStream(list);
  ModifyVertices(list);
  // The stream replaces the old mesh, so the old triangles go before the new ones are added.
  vh.Clear();
  vh.AddUIVertexTriangleStream(list);
}

void CurvedGraphicEffect::ModifyMesh(engine::Mesh& mesh) {
  if (!IsActive()) return;
  engine::ui::VertexHelper vh(mesh);
  ModifyMesh(vh);
  vh.FillMesh(mesh);
}

void CurvedGraphicEffect::ModifyVertices(std::vector<UIVertex>& list) {
  if (!IsActive()) return;
  SubdivideMesh(list);
  // Cutting comes first because only vertices move: an uncut quad would follow the curves at its
  // corners and stay straight between them.
  if (!applyCurve) return;
  if (!rectTransform_) rectTransform_ = rectTransformOrNull();
  for (UIVertex& vertex : list) {
    const Vector3 n = Normalize(vertex.position);
    vertex.position = SurfacePoint(n.x, n.y);
  }
}

void CurvedGraphicEffect::SetupHandles() {
  if (!rectTransform_) rectTransform_ = rectTransformOrNull();
  if (handles_.size() < 2) handles_.resize(2);
  for (size_t i = 0; i < 2; ++i) {
    if (!handles_[i]) {
      engine::GameObject& holder = engine::GameObject::Create(i == 0 ? kLowerHandleName : kUpperHandleName);
      // Parent first, then zero the local position and rotation, which are relative to the parent.
      // This places the holder's origin on the graphic's, whose space the points use.
      holder.transform().SetParent(&transform(), true);
      holder.transform().SetLocalPosition(Vector3(0, 0, 0));
      holder.transform().SetLocalEulerAngles(Vector3(0, 0, 0));
      handles_[i] = &holder.AddComponent<CurveHandle>();
    }
    // The copies below take their length from the points, so the points must exist by then.
    handles_[i]->EnsurePoints();
  }
  // Making the copies also lays both curves flat, which replaces any points the handles held.
  if (normalizedHandlePoints_.size() < handles_.size()) {
    // New copies start as the flat curves, so that a rect without size loses nothing.
    normalizedHandlePoints_.clear();
    for (size_t i = 0; i < handles_.size(); ++i) {
      const size_t count = handles_[i] ? handles_[i]->points.size() : 0;
      auto points = std::make_shared<engine::List<Vector3>>(count);
      for (size_t j = 0; j < count; ++j) (*points)[j] = FlatPoint(i, j);
      normalizedHandlePoints_.push_back(ui_controls::Vector3ArrayWrapper{std::move(points)});
    }
    ResetHandles();
    // HandlesChanged calls SetupHandles again. The nested call does not come back here because the
    // copies already match the handles in number; filling them after this line would recurse
    // without end.
    HandlesChanged();
  }
  for (size_t i = 0; i < 2; ++i) {
    // The callback holds a reference that is tested before use, since a handle may report a change
    // after the effect is gone. It is set on each setup because the handle's described fields do
    // not include it.
    handles_[i]->onChanged = [self = engine::Ref<CurvedGraphicEffect>(this)] {
      if (self) self->HandlesChanged();
    };
  }
}

void CurvedGraphicEffect::ResetHandles() {
  const engine::Rect rect = rectTransform_->rect();
  const engine::Vector2 pivot = rectTransform_->pivot();
  const float w = rect.width, h = rect.height;
  for (size_t i = 0; i < handles_.size(); ++i) {
    if (!handles_[i] || handles_[i]->points.empty()) continue;
    for (size_t j = 0; j < CurveHandle::PointCount; ++j) {
      const float y = i == 0 ? -pivot.y * h : h - h * pivot.y;
      // Even spacing makes x run linearly with the curve's parameter, so flat curves leave the
      // graphic undistorted. With a width of 300 and a centred pivot the points lie at -150, -50,
      // 50 and 150.
      handles_[i]->points[j] = Vector3(w * static_cast<float>(j) / 3 - w * pivot.x, y, 0);
    }
  }
}

void CurvedGraphicEffect::HandlesChanged() {
  SetupHandles();
  for (size_t i = 0; i < handles_.size(); ++i) {
    if (!handles_[i] || handles_[i]->points.empty()) continue;
    ui_controls::Vector3ArrayWrapper& copy = normalizedHandlePoints_[i];
    for (int j = 0; j < CurveHandle::PointCount; ++j) {
      const Vector3 point = handles_[i]->points[static_cast<size_t>(j)];
      // The old copy is the fallback, so while the rect has no width or height that axis keeps its
      // last fraction and the curve's shape is not lost.
      copy.SetItem(j, Normalize(point, copy.GetItem(j)));
    }
  }
  if (engine::ui::Graphic* g = targetGraphic_.Get()) {
    // Switching the graphic off and on again makes it rebuild its mesh with the new curves.
    g->SetEnabled(false);
    g->SetEnabled(true);
  }
}

// Writes the points without NotifyChanged, so the copies stay the source and are not recomputed
// from their own result.
void CurvedGraphicEffect::RestoreHandlesFromNormalized() {
  SetupHandles();
  for (size_t i = 0; i < handles_.size(); ++i) {
    if (!handles_[i]) continue;
    engine::List<Vector3>& points = handles_[i]->points;
    for (size_t j = 0; j < points.size(); ++j)
      points[j] = Denormalize(normalizedHandlePoints_[i].GetItem(static_cast<int>(j)));
  }
}

// Needs the rects of both effects and four points on all their handles. It sets the points only;
// HandlesChanged is the step that stores the copies and rebuilds the graphic.
void CurvedGraphicEffect::MatchReference() {
  const CurvedGraphicEffect& ref = *referenceEffect_;
  const Vector3 l = transform().localPosition();
  const engine::Rect own = rectTransform_->rect(), other = ref.rectTransform_->rect();
  const engine::Vector2 p = rectTransform_->pivot(), rp = ref.rectTransform_->pivot();
  const float w = own.width, h = own.height, bigW = other.width, bigH = other.height;
  // This rect's edges as fractions of the parent's rect. With a parent 400 wide, this graphic 100
  // wide, both pivots at 0.5 and l.x = 50, uL is (50 + 200 - 50) / 400 = 0.5 and uR is 0.75.
  const float uL = (l.x + bigW * rp.x - w * p.x) / bigW, vB = (l.y + bigH * rp.y - h * p.y) / bigH;
  const float uR = (l.x + bigW * rp.x - w * p.x + w) / bigW, vT = (l.y + bigH * rp.y - h * p.y + h) / bigH;
  const auto surface = [&ref](float u, float v) { return ref.SurfacePoint(u, v); };

  // The surface is in the parent's space and the handles in this graphic's, so the offset between
  // them is taken off. Rotation and scale do not enter the sum.
  handles_[0]->points[0] = surface(uL, vB) - l;
  handles_[0]->points[3] = surface(uR, vB) - l;
  handles_[1]->points[0] = surface(uL, vT) - l;
  handles_[1]->points[3] = surface(uR, vT) - l;
  // The inner points make the cubic from A to B pass through the surface at a quarter and three quarters.
  for (size_t i = 0; i < 2; ++i) {
    const float v = i == 0 ? vB : vT;
    const Vector3 a = surface(uL, v), b = surface(uR, v);
    const Vector3 q1 = surface(0.75f * uL + 0.25f * uR, v), q3 = surface(0.25f * uL + 0.75f * uR, v);
    // At a quarter the cubic weighs its points 27/64, 27/64, 9/64 and 1/64, and at three quarters
    // in reverse order. Taking off the two known ends leaves two equations for the inner points.
    const Vector3 r1 = q1 - a * (27.0f / 64) - b * (1.0f / 64);
    const Vector3 r2 = q3 - a * (1.0f / 64) - b * (27.0f / 64);
    // The determinant is (27 * 27 - 9 * 9) / 4096, which is fixed and not 0, so the system has one
    // solution whatever the surface.
    const auto [p1, p2] = Solve2x2(27.0f / 64, 9.0f / 64, 9.0f / 64, 27.0f / 64, r1, r2);
    handles_[i]->points[1] = p1 - l;
    handles_[i]->points[2] = p2 - l;
  }
}

void CurvedGraphicEffect::Awake() {
  BaseMeshEffect::Awake();
  OnRectTransformDimensionsChange();
}

// Repeats the restore on enabling, so the curves fit the rect as it is at that moment.
void CurvedGraphicEffect::OnEnable() {
  BaseMeshEffect::OnEnable();
  OnRectTransformDimensionsChange();
}

void CurvedGraphicEffect::OnRectTransformDimensionsChange() {
  // With the flag off the points keep their local units and the curves do not stretch with the
  // rect.
  if (keepHandlesOnResize) RestoreHandlesFromNormalized();
}

}  // namespace ui_graphics
