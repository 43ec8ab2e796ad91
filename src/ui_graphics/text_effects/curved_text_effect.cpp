/*
 * Shifts each vertex of the graphic's mesh vertically by the value of a curve at its distance from
 * the rect's left edge. Awake and OnEnable look up the rect transform and then fit the curve to
 * its width, and a later size change fits it again. The setters store their value and ask the
 * graphic for a rebuild, which brings the mesh back through ModifyMesh.
 */
#include "ui_graphics/text_effects/curved_text_effect.h"

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

using engine::ui::UIVertex;

void CurvedTextEffect::Describe(engine::TypeInfo<CurvedTextEffect>& type) {
  type.Field("curve", &CurvedTextEffect::curve_)
      .Field("curveMultiplier", &CurvedTextEffect::curveMultiplier_)
      .Field("rectTransform", &CurvedTextEffect::rectTransform_);
}

void CurvedTextEffect::SetCurve(engine::AnimationCurve curve) {
  curve_ = std::move(curve);
  engine::ui::Graphic* g = graphic();
  // The curve is already stored when this throws, so the new value stays even though no rebuild
  // was asked for.
  if (!g) throw engine::NullReferenceError("the curved text has no graphic on its object");
  g->SetVerticesDirty();
}

void CurvedTextEffect::SetCurveMultiplier(float value) {
  curveMultiplier_ = value;
  engine::ui::Graphic* g = graphic();
  if (!g) throw engine::NullReferenceError("the curved text has no graphic on its object");
  g->SetVerticesDirty();
}

void CurvedTextEffect::Awake() {
  BaseMeshEffect::Awake();
  // This has to come before the call below, which returns at once while there is no rect
  // transform.
  rectTransform_ = rectTransformOrNull();
  OnRectTransformDimensionsChange();
}

void CurvedTextEffect::OnEnable() {
  BaseMeshEffect::OnEnable();
  rectTransform_ = rectTransformOrNull();
  OnRectTransformDimensionsChange();
}

void CurvedTextEffect::OnRectTransformDimensionsChange() {
  if (!rectTransform_) return;
  if (curve_.empty())
    throw engine::IndexOutOfRangeError("the text's curve has no keys: give it at least one, its last at the right");
  const int last = curve_.length() - 1;
  engine::Keyframe key = curve_.keys()[static_cast<size_t>(last)];
  // Only the time of the last key changes, not its value. With the default curve and a rect 200
  // wide, the last key goes from time 1, value 10 to time 200, value 10.
  key.time = rectTransform_->rect().width;
  curve_.MoveKey(last, key);
}

void CurvedTextEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (vh.currentVertCount() == 0 || !IsActive()) return;
  const float width = rectTransform_->rect().width;
  const float pivotX = rectTransform_->pivot().x;
  UIVertex v;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    // Adding width times pivot turns a pivot-based x into a distance from the left edge: with
    // width 200 and pivot 0.5, x = -100 is read at 0 and x = 100 at 200.
    v.position.y += curve_.Evaluate(v.position.x + width * pivotX) * curveMultiplier_;
    vh.SetUIVertex(v, i);
  }
}

}  // namespace ui_graphics
