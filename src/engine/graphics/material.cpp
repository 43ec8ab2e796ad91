/*
 * Resolves each uniform value in two steps: the material's own block first, then the defaults of
 * its shader. Texture placement is kept in the same block as an ordinary vector under a derived
 * name, so it follows the same fallback.
 */
#include "engine/graphics/material.h"

namespace engine {

namespace {
// "mainTex" gives "mainTexScaleOffset".
std::string ScaleOffsetName(std::string_view texture) { return std::string(texture) + "ScaleOffset"; }
}  // namespace

Material::Material(std::shared_ptr<Shader> drawWith) : shader(std::move(drawWith)) {
  if (shader == nullptr) shader = Shader::Sprite();
}

// The shader and textures are shared with the source; only the table of values is duplicated.
Material::Material(const Material& other) : Asset(other.name()), shader(other.shader), properties_(other.properties_) {}

Material& Material::operator=(const Material& other) {
  if (this == &other) return *this;
  SetName(other.name());
  shader = other.shader;
  properties_ = other.properties_;
  return *this;
}

// Being set decides, not the value: a float set to 0 still hides the shader's default.
float Material::GetFloat(std::string_view name) const {
  const PropertyBlock* d = Defaults();
  return properties_.GetFloat(name, d != nullptr ? d->GetFloat(name) : 0.0f);
}

Vector4 Material::GetVector(std::string_view name) const {
  const PropertyBlock* d = Defaults();
  return properties_.GetVector(name, d != nullptr ? d->GetVector(name) : Vector4());
}

Color Material::GetColor(std::string_view name) const {
  const PropertyBlock* d = Defaults();
  return properties_.GetColor(name, d != nullptr ? d->GetColor(name) : Color::white());
}

// Unlike the other getters, a name set to a null texture falls through to the shader's default.
const std::shared_ptr<Texture2D>& Material::GetTexture(std::string_view name) const {
  const auto& own = properties_.GetTexture(name);
  if (own != nullptr || Defaults() == nullptr) return own;
  return Defaults()->GetTexture(name);
}

bool Material::HasProperty(std::string_view name) const {
  const PropertyBlock* d = Defaults();
  return properties_.Has(name) || (d != nullptr && d->Has(name));
}

// The check comes first because GetVector gives zeros for an unset name, which would be a scale of
// 0.
Vector4 Material::ScaleOffset(std::string_view name) const {
  const std::string key = ScaleOffsetName(name);
  return HasProperty(key) ? GetVector(key) : Vector4(1, 1, 0, 0);
}

// Rewrites the whole vector to keep the scale: offset (0.5, 0) on an unset name stores (1, 1, 0.5,
// 0). A shader default is thereby copied into the material.
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  const Vector4 v = ScaleOffset(name);
  SetVector(ScaleOffsetName(name), {v.x, v.y, offset.x, offset.y});
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  const Vector4 v = ScaleOffset(name);
  SetVector(ScaleOffsetName(name), {scale.x, scale.y, v.z, v.w});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const Vector4 v = ScaleOffset(name);
  return {v.z, v.w};
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const Vector4 v = ScaleOffset(name);
  return {v.x, v.y};
}

}  // namespace engine
