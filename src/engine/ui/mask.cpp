/*
 * Decides when a mask counts as on and which rays it lets through, and marks the canvas batch
 * dirty when its state changes.
 */
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

void Mask::Describe(TypeInfo<Mask>& type) {
  type.Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
}

void Mask::SetShowMaskGraphic(bool value) {
  if (value == showMaskGraphic_) return;
  showMaskGraphic_ = value;
  // A disabled mask needs no mark now, since OnEnable makes one later.
  if (isActiveAndEnabled()) Canvas::MarkBatchDirtyFor(gameObject());
}

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
  if (!IsActive()) return false;
  Graphic* g = graphic();
  return g && g->IsActive();
}

void Mask::OnEnable() { Canvas::MarkBatchDirtyFor(gameObject()); }
void Mask::OnDisable() { Canvas::MarkBatchDirtyFor(gameObject()); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
  // A mask that is off filters nothing. One that is on but has no rect transform rejects every
  // ray.
  if (!MaskEnabled()) return true;
  auto* rt = rectTransformOrNull();
  return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine::ui
