/*
 * Shifts the borders of a sliced or tiled image to a chosen fraction of its rect, then passes the
 * vertices to the base effect, which bends them. The remap has to come first, since it reads each
 * position as a fraction of the flat rect. While borderFraction is (-1, -1), a rebuild measures
 * the borders from the mesh and stores the result as both source and target, so that rebuild
 * leaves the layout as it was. A later change to borderFraction moves the borders relative to the
 * stored source.
 */
#include "ui_graphics/curved/curved_graphic_effect_variant.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::ui::UIVertex;
using ImageType = engine::ui::Image::Type;

namespace {
/// A coordinate of the image's own layout (borders `source` wide) in the layout with borders `border` wide.
float Remap(float u, float source, float border) {
  // With source 0.1 and border 0.25, u = 0.05 lies halfway into the border and becomes 0.125,
  // while u = 0.5 stays 0.5. For u within 0..1 a source of 0 takes neither outer branch, so
  // nothing divides by zero.
  if (u < source) return Mathf::Lerp(0, border, u / source);
  if (u > 1 - source) return Mathf::Lerp(1 - border, 1, (u - (1 - source)) / source);
  // Borders that meet leave no middle: what lies between them keeps to the centre.
  const float middle = 1 - 2 * source;
  return Mathf::Lerp(border, 1 - border, middle > 0 ? (u - source) / middle : 0.5f);
}
}  // namespace

void CurvedGraphicEffectVariant::Describe(engine::TypeInfo<CurvedGraphicEffectVariant>& type) {
  type.Base<CurvedGraphicEffect>()
      .Field("borderFraction", &CurvedGraphicEffectVariant::borderFraction)
      .Field("sourceBorderFraction", &CurvedGraphicEffectVariant::sourceBorderFraction_);
}

int CurvedGraphicEffectVariant::BorderVertexIndex(ImageType type) { return type == ImageType::Sliced ? 2 : 0; }

engine::ui::Image* CurvedGraphicEffectVariant::Image() const {
  return dynamic_cast<engine::ui::Image*>(targetGraphic_.Get());
}

void CurvedGraphicEffectVariant::SetupHandles() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<engine::ui::Image>();
  CurvedGraphicEffect::SetupHandles();
}

void CurvedGraphicEffectVariant::ModifyVertices(std::vector<UIVertex>& list) {
  if (!IsActive()) return;
  const engine::ui::Image* image = Image();
  const ImageType type = image ? image->type() : ImageType::Simple;
  // A filled image only logs the warning; it still goes on to the bend below.
  if (type == ImageType::Filled)
    engine::Debug::LogWarning("a filled image is bent without keeping its borders; use a sliced or simple one",
                              DebugPath());
  else if (type == ImageType::Sliced || type == ImageType::Tiled)
    RemapBorders(list, type);
  CurvedGraphicEffect::ModifyVertices(list);
}

void CurvedGraphicEffectVariant::RemapBorders(std::vector<UIVertex>& list, ImageType type) {
  if (!rectTransform_) rectTransform_ = rectTransformOrNull();
  const engine::Rect rect = rectTransform_->rect();
  if (rect.width == 0 || rect.height == 0) return;  // nothing to measure against, nor to lay out
  // Both components must be exactly -1 to trigger a measurement, so writing (-1, -1) again
  // measures afresh.
  if (borderFraction == Vector2(-1, -1)) {
    const auto index = static_cast<size_t>(BorderVertexIndex(type));
    if (index >= list.size())
      throw engine::IndexOutOfRangeError("the image's mesh is too small to measure its borders on");
    const Vector3 n = Normalize(list[index].position);
    borderFraction = sourceBorderFraction_ = Vector2(n.x, n.y);
  }
  // At 0.5 the two opposite borders meet in the centre; a larger value would make them cross.
  borderFraction.x = Mathf::Clamp(borderFraction.x, 0.0f, 0.5f);
  borderFraction.y = Mathf::Clamp(borderFraction.y, 0.0f, 0.5f);
  for (UIVertex& vertex : list) {
    const Vector3 n = Normalize(vertex.position);
    const Vector3 placed = Denormalize(Vector3(Remap(n.x, sourceBorderFraction_.x, borderFraction.x),
                                               Remap(n.y, sourceBorderFraction_.y, borderFraction.y), 0));
    vertex.position = Vector3(placed.x, placed.y, vertex.position.z);
  }
}

}  // namespace ui_graphics
