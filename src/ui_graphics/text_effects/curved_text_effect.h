#pragma once
// Lifts the vertices of its graphic by a curve over the rect's width: the curve's time is the distance from the
// rect's left edge, and its last key always sits at the rect's width.
#include "engine/animation/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/ui/effects/base_mesh_effect.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace ui_graphics {

class CurvedTextEffect : public engine::ui::BaseMeshEffect {
 public:
  static void Describe(engine::TypeInfo<CurvedTextEffect>& type);

  /// Upward offset by distance from the left edge, in local units. Setting it needs the graphic.
  const engine::AnimationCurve& curve() const { return curve_; }
  void SetCurve(engine::AnimationCurve curve);
  /// Factor on the curve's value. Setting it needs the graphic.
  float curveMultiplier() const { return curveMultiplier_; }
  void SetCurveMultiplier(float value);

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;

 protected:
  void Awake() override;
  void OnEnable() override;
  /// Moves the curve's last key to the rect's width; a curve without keys is an error.
  void OnRectTransformDimensionsChange() override;

 private:
  engine::AnimationCurve curve_ = engine::AnimationCurve::Linear(0, 0, 1, 10);
  float curveMultiplier_ = 1;
  engine::Ref<engine::ui::RectTransform> rectTransform_;
};

}  // namespace ui_graphics
