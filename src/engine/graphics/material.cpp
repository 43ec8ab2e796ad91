#include "engine/graphics/material.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> drawWith)
    : shader(drawWith != nullptr ? std::move(drawWith) : Shader::Sprite()) {}

Material::Material(const Material& other) : Asset(other.name()), shader(other.shader), properties_(other.properties_) {}

Material& Material::operator=(const Material& other) {
  if (this == &other) return *this;
  SetName(other.name());
  shader = other.shader;
  properties_ = other.properties_;
  return *this;
}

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

const std::shared_ptr<Texture2D>& Material::GetTexture(std::string_view name) const {
  const auto& own = properties_.GetTexture(name);
  if (own != nullptr || Defaults() == nullptr) return own;
  return Defaults()->GetTexture(name);
}

}  // namespace engine
