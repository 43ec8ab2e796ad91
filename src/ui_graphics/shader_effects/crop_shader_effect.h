#pragma once
// Gives the UI graphic on its object the crop shader's material and feeds it two crop values: the share of the
// picture cut away from the right (cropX) and from the top (cropY). Sliders and animation events can call the
// setters by name.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {
class Material;
}  // namespace engine

namespace engine::ui {
class MaskableGraphic;
}  // namespace engine::ui

namespace ui_graphics {

class CropShaderEffect final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<CropShaderEffect>& type);

  /// Finds the graphic, gives it the crop material unless it has one of its own, and takes the material it uses.
  void SetUpCropMaterial();
  /// Keeps x within 0..1 and sends it to the material; needs the set-up to have run.
  void SetCropX(float x);
  void SetCropY(float y);

  engine::Ref<engine::ui::MaskableGraphic> targetGraphic;
  engine::Ref<engine::Material> cropMaterial;
  /// The share cut away from the right and from the top, 0..1; the scene's values reach the material at start.
  float cropX = 0;
  float cropY = 0;

 public:
  void Start() override;
  void OnValidate() override;
};

}  // namespace ui_graphics
