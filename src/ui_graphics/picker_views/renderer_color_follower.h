#pragma once
// Tints the renderer on its object with the picker's colour, through a material of its own.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/graphics/material.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace ui_graphics {

class HsvColorPicker;

class RendererColorFollower final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<RendererColorFollower>& type);

  void Awake() override;
  void OnDestroy() override;
  void OnPickerColor(engine::Color color);

  engine::Ref<HsvColorPicker> picker;

 private:
  engine::Ref<engine::Renderer> targetRenderer_;
  /// The renderer's own copy of its material, made on the first colour.
  std::unique_ptr<engine::Material> instance_;
};

}  // namespace ui_graphics
