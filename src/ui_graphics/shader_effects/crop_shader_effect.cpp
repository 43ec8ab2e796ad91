/*
 * Fetches the graphic on the same object, has ShaderEffect assign the crop material, and writes
 * two clamped fractions to it as shader floats. SetUpCropMaterial has to obtain a material before
 * either setter is called. Start keeps that order, and OnValidate repeats the whole sequence.
 */
#include "ui_graphics/shader_effects/crop_shader_effect.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/graphics/material.h"
#include "engine/ui/maskable_graphic.h"
#include "ui_graphics/shader_effects/shader_effect.h"
#include "ui_graphics/shader_effects/ui_effect_shaders.h"

namespace ui_graphics {

void CropShaderEffect::Describe(engine::TypeInfo<CropShaderEffect>& type) {
  type.Field("targetGraphic", &CropShaderEffect::targetGraphic)
      .Field("cropX", &CropShaderEffect::cropX)
      .Field("cropY", &CropShaderEffect::cropY)
      .Method("SetCropX", &CropShaderEffect::SetCropX)
      .Method("SetCropY", &CropShaderEffect::SetCropY);
}

void CropShaderEffect::SetUpCropMaterial() {
  targetGraphic = gameObject().GetComponent<engine::ui::MaskableGraphic>();
  if (!targetGraphic) {
    engine::Debug::LogError(std::string(ShaderEffect::kNoGraphicError), DebugPath());
    return;
  }
  ShaderEffect::AssignEffectMaterial(*targetGraphic, effect_shaders::kCrop);
  // Read back after the assignment, since the graphic may have kept a material of its own.
  cropMaterial = targetGraphic->material();
}

// The scene's values reach the material as soon as it is taken.
void CropShaderEffect::Start() {
  SetUpCropMaterial();
  // Set-up has already logged a missing graphic; going on would make the setters throw.
  if (!cropMaterial) return;
  SetCropX(cropX);
  SetCropY(cropY);
}

void CropShaderEffect::OnValidate() { Start(); }

void CropShaderEffect::SetCropX(float x) {
  // The field is stored before the material check, so the clamped value (1.3 becomes 1) is kept
  // even when the call throws.
  cropX = engine::Mathf::Clamp01(x);
  if (!cropMaterial) throw engine::NullReferenceError("the crop effect has no material: it was never set up");
  cropMaterial->SetFloat(effect_shaders::kCropX, cropX);
}

void CropShaderEffect::SetCropY(float y) {
  cropY = engine::Mathf::Clamp01(y);
  if (!cropMaterial) throw engine::NullReferenceError("the crop effect has no material: it was never set up");
  cropMaterial->SetFloat(effect_shaders::kCropY, cropY);
}

}  // namespace ui_graphics
