/*
 * Marks the graphic's vertices dirty whenever the effect is enabled, disabled or animated, and
 * does nothing on an object that has no graphic.
 */
#include "engine/ui/effects/base_mesh_effect.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::Refresh() {
  if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { Refresh(); }
void BaseMeshEffect::OnDisable() { Refresh(); }
void BaseMeshEffect::OnDidApplyAnimationProperties() { Refresh(); }

}  // namespace engine::ui
