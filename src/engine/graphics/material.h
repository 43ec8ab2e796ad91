#pragma once
// A shader with the values and textures to draw it with. Copying a material gives an independent one, a new asset
// with the same name.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/graphics/material_properties.h"
#include "engine/graphics/shader.h"

namespace engine {

class Material : public Asset {
 public:
  /// With no shader given, the built-in sprite shader.
  explicit Material(std::shared_ptr<Shader> shader = nullptr);
  Material(const Material& other);
  Material& operator=(const Material& other);
  std::shared_ptr<Shader> shader;

  void SetFloat(std::string_view name, float value) { properties_.SetFloat(name, value); }
  void SetVector(std::string_view name, Vector4 value) { properties_.SetVector(name, value); }
  void SetColor(std::string_view name, Color value) { properties_.SetColor(name, value); }
  void SetMatrix(std::string_view name, const Matrix4x4& value) { properties_.SetMatrix(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    properties_.SetTexture(name, std::move(texture));
  }

  /// Unset names read the shader's default, else zero (white for colours).
  float GetFloat(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  const std::shared_ptr<Texture2D>& GetTexture(std::string_view name) const;
  /// Whether the name is set on the material or given a default by its shader.
  bool HasProperty(std::string_view name) const;

  /// Integers go to the shader as whole numbers (int and bool uniforms); they are kept as floats.
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  /// A texture's placement: the vec4 uniform NAME + "ScaleOffset" holds (scale x, scale y, offset x, offset y), by
  /// which a shader maps its coordinates onto the texture; (1, 1, 0, 0) when unset.
  void SetTextureOffset(std::string_view name, Vector2 offset);
  void SetTextureScale(std::string_view name, Vector2 scale);
  Vector2 GetTextureOffset(std::string_view name) const;
  Vector2 GetTextureScale(std::string_view name) const;

  /// The tint of the built-in shaders.
  Color color() const { return GetColor(shader_names::kTint); }
  void SetColor(Color value) { SetColor(shader_names::kTint, value); }
  const std::shared_ptr<Texture2D>& mainTexture() const { return GetTexture(shader_names::kMainTex); }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(shader_names::kMainTex, std::move(texture)); }

  const PropertyBlock& properties() const { return properties_; }

 private:
  const PropertyBlock* Defaults() const { return shader != nullptr ? &shader->defaults : nullptr; }
  Vector4 ScaleOffset(std::string_view name) const;

  PropertyBlock properties_;
};

}  // namespace engine
