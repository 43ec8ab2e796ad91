#pragma once
// Gives the UI graphic on its object a material made from one of the toolkit's effect shaders, at start (and when
// its scene settings are applied). A graphic that already draws with a material of its own keeps it. The five
// effects differ only in their shader: greyscale, sepia, inverted colours, big pixels and scanlines.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine::ui {
class MaskableGraphic;
}  // namespace engine::ui

namespace ui_graphics {

class ShaderEffect : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ShaderEffect>& type);

  /// Looks up the graphic and, when it draws with the default material, gives it the effect's.
  void ApplyShaderMaterial();

  /// The graphic on this object, found when the effect is applied.
  engine::Ref<engine::ui::MaskableGraphic> targetGraphic;

  /// Whether the graphic draws with no material of its own: none, its default, or the engine's default UI one.
  static bool UsesDefaultMaterial(const engine::ui::MaskableGraphic& graphic);
  /// Gives `graphic` a new material of the named effect shader when it uses the default material.
  static void AssignEffectMaterial(engine::ui::MaskableGraphic& graphic, std::string_view shaderName);
  /// Logged when there is no maskable graphic to give the material to.
  static constexpr std::string_view kNoGraphicError =
      "a shader effect needs a maskable UI graphic on its object; nothing was changed";

  void Start() override;
  void OnValidate() override;

 protected:
  virtual std::string_view shaderName() const = 0;
};

class ShaderEffectA final : public ShaderEffect {
 public:
  static void Describe(engine::TypeInfo<ShaderEffectA>& type) { type.Base<ShaderEffect>(); }

 protected:
  std::string_view shaderName() const override;
};

class ShaderEffectB final : public ShaderEffect {
 public:
  static void Describe(engine::TypeInfo<ShaderEffectB>& type) { type.Base<ShaderEffect>(); }

 protected:
  std::string_view shaderName() const override;
};

class ShaderEffectC final : public ShaderEffect {
 public:
  static void Describe(engine::TypeInfo<ShaderEffectC>& type) { type.Base<ShaderEffect>(); }

 protected:
  std::string_view shaderName() const override;
};

class ShaderEffectD final : public ShaderEffect {
 public:
  static void Describe(engine::TypeInfo<ShaderEffectD>& type) { type.Base<ShaderEffect>(); }

 protected:
  std::string_view shaderName() const override;
};

class ShaderEffectE final : public ShaderEffect {
 public:
  static void Describe(engine::TypeInfo<ShaderEffectE>& type) { type.Base<ShaderEffect>(); }

 protected:
  std::string_view shaderName() const override;
};

}  // namespace ui_graphics
