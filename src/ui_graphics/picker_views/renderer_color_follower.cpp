/*
 * Keeps a private material on a renderer and writes each picker colour into it, so other users of
 * the original material keep their colour. The copy is made when the first colour arrives, not at
 * wake.
 */
#include "ui_graphics/picker_views/renderer_color_follower.h"

#include "engine/core/game_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"

namespace ui_graphics {

void RendererColorFollower::Describe(engine::TypeInfo<RendererColorFollower>& type) {
  type.Field("picker", &RendererColorFollower::picker);
}

// Subscribes while waking, so that the picker's first colour at its start arrives too.
void RendererColorFollower::Awake() {
  targetRenderer_ = gameObject().GetComponent<engine::Renderer>();
  picker->colorChangedEvent.AddListener({this, &RendererColorFollower::OnPickerColor});
}

void RendererColorFollower::OnDestroy() {
  if (picker) picker->colorChangedEvent.RemoveListener({this, &RendererColorFollower::OnPickerColor});
}

void RendererColorFollower::OnPickerColor(engine::Color color) {
  engine::Renderer& renderer = *targetRenderer_;
  // A renderer that has been given another material since the last colour fails this test, and
  // that material is then copied in turn.
  if (instance_ == nullptr || renderer.material.Get() != instance_.get()) {
    // Copying keeps the other settings of the current material; a renderer with none gets a
    // default one.
    instance_ = renderer.material ? std::make_unique<engine::Material>(*renderer.material)
                                  : std::make_unique<engine::Material>();
    renderer.material = instance_.get();
  }
  instance_->SetColor(color);
}

}  // namespace ui_graphics
