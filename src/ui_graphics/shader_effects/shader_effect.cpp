/*
 * Both lifecycle hooks run the same step: find the graphic, ask the concrete effect for its shader
 * name, and pass the two to a static helper that installs a new material. The helper replaces only
 * a default material, so a graphic given its own material beforehand is left alone. Subclasses
 * supply nothing but the name.
 */
#include "ui_graphics/shader_effects/shader_effect.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/ui/maskable_graphic.h"
#include "ui_graphics/shader_effects/ui_effect_shaders.h"

namespace ui_graphics {

using engine::ui::MaskableGraphic;

void ShaderEffect::Describe(engine::TypeInfo<ShaderEffect>& type) {
  type.Field("targetGraphic", &ShaderEffect::targetGraphic)
      .Method("ApplyShaderMaterial", &ShaderEffect::ApplyShaderMaterial);
}

void ShaderEffect::Start() { ApplyShaderMaterial(); }

void ShaderEffect::OnValidate() { ApplyShaderMaterial(); }

void ShaderEffect::ApplyShaderMaterial() {
  // Looked up afresh on each call, so a value already in the field is overwritten, with null when
  // there is no such component.
  targetGraphic = gameObject().GetComponent<MaskableGraphic>();
  if (!targetGraphic) {
    engine::Debug::LogError(std::string(kNoGraphicError), DebugPath());
    return;
  }
  AssignEffectMaterial(*targetGraphic, shaderName());
}

bool ShaderEffect::UsesDefaultMaterial(const MaskableGraphic& graphic) {
  const engine::Material* current = graphic.material();
  // The name comparison also catches a separate material object that carries the engine default's
  // name; pointer equality alone would miss it.
  return current == nullptr || current == graphic.defaultMaterial() ||
         current->name() == engine::ui::Graphic::defaultGraphicMaterial().name();
}

void ShaderEffect::AssignEffectMaterial(MaskableGraphic& graphic, std::string_view shaderName) {
  if (!UsesDefaultMaterial(graphic)) return;
  // Each graphic gets a material object of its own, so a parameter set on one does not reach
  // another.
  auto material = std::make_shared<engine::Material>(effect_shaders::Find(shaderName));
  material->SetName(std::string(shaderName));
  graphic.SetMaterial(std::move(material));
}

std::string_view ShaderEffectA::shaderName() const { return effect_shaders::kGreyscale; }
std::string_view ShaderEffectB::shaderName() const { return effect_shaders::kSepia; }
std::string_view ShaderEffectC::shaderName() const { return effect_shaders::kInvert; }
std::string_view ShaderEffectD::shaderName() const { return effect_shaders::kPixelate; }
std::string_view ShaderEffectE::shaderName() const { return effect_shaders::kScanlines; }

}  // namespace ui_graphics
