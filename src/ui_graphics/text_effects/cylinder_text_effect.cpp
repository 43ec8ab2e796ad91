/*
 * Bends the mesh by turning each vertex's x into an angle and writing back new x and z values,
 * while y stays as it was. An inactive effect, an empty mesh or an unusable radius leaves the mesh
 * untouched.
 */
#include "ui_graphics/text_effects/cylinder_text_effect.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

void CylinderTextEffect::Describe(engine::TypeInfo<CylinderTextEffect>& type) {
  type.Field("radius", &CylinderTextEffect::radius).Field("rectTransform", &CylinderTextEffect::rectTransform_);
}

void CylinderTextEffect::Awake() {
  BaseMeshEffect::Awake();
  rectTransform_ = rectTransformOrNull();
}

void CylinderTextEffect::OnEnable() {
  BaseMeshEffect::OnEnable();
  rectTransform_ = rectTransformOrNull();
}

void CylinderTextEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!IsActive() || vh.currentVertCount() == 0) return;
  // The radius divides x below, so zero must not get through.
  if (radius == 0 || !std::isfinite(radius)) return;
  engine::ui::UIVertex v;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    // Arc length over radius gives the angle in radians. With radius 100, x = 157.08 is a quarter
    // turn and lands at x = 100, z = 0, level with the axis.
    const float theta = v.position.x / radius;
    v.position.x = radius * std::sin(theta);
    v.position.z = -radius * std::cos(theta);
    vh.SetUIVertex(v, i);
  }
}

}  // namespace ui_graphics
