/*
 * Stores uniform values in a flat list searched by name, with a version that tells when they
 * changed. The setters all go through Slot, which takes a new version and finds or adds the entry;
 * the getters go through Find and leave the version alone.
 */
#include "engine/graphics/material_properties.h"

#include <algorithm>

#include "engine/graphics/texture.h"

namespace engine {

namespace {
// One counter serves all blocks: if one is created at 1 and another at 2, the next change to the
// first makes it 3. It starts at 1, so 0 is never handed out.
uint64_t NextVersion() {
  static uint64_t counter = 0;
  return ++counter;
}
}  // namespace

PropertyBlock::PropertyBlock() : version_(NextVersion()) {}

// A moved block comes here too, since declaring the copy leaves the class without a move
// constructor.
PropertyBlock::PropertyBlock(const PropertyBlock& other) : properties_(other.properties_), version_(NextVersion()) {}

PropertyBlock& PropertyBlock::operator=(const PropertyBlock& other) {
  // Self-assignment changes nothing, so it keeps the version.
  if (this != &other) {
    properties_ = other.properties_;
    Touch();
  }
  return *this;
}

void PropertyBlock::Touch() { version_ = NextVersion(); }

// The reference holds until another entry is added, which may reallocate the list. The version
// rises even if the same value is written again.
MaterialProperty& PropertyBlock::Slot(std::string_view name, PropertyType type) {
  Touch();
  auto it = std::find_if(properties_.begin(), properties_.end(), [&](const auto& p) { return p.name == name; });
  if (it == properties_.end()) {
    properties_.push_back({std::string(name), type, {}, nullptr});
    return properties_.back();
  }
  it->type = type;
  // Clears what the former type left: a vector (1, 2, 3, 4) set again as float 5 becomes 5, 0, 0,
  // 0.
  it->values = {};
  it->texture.reset();
  return *it;
}

void PropertyBlock::SetFloat(std::string_view name, float value) { Slot(name, PropertyType::Float).values[0] = value; }

void PropertyBlock::SetVector(std::string_view name, Vector4 value) {
  auto& v = Slot(name, PropertyType::Vector).values;
  v[0] = value.x;
  v[1] = value.y;
  v[2] = value.z;
  v[3] = value.w;
}

void PropertyBlock::SetColor(std::string_view name, Color value) {
  auto& v = Slot(name, PropertyType::Color).values;
  v[0] = value.r;
  v[1] = value.g;
  v[2] = value.b;
  v[3] = value.a;
}

void PropertyBlock::SetMatrix(std::string_view name, const Matrix4x4& value) {
  auto& v = Slot(name, PropertyType::Matrix).values;
  std::copy(std::begin(value.m), std::end(value.m), v.begin());
}

void PropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
  Slot(name, PropertyType::Texture).texture = std::move(texture);
}

const MaterialProperty* PropertyBlock::Find(std::string_view name) const {
  for (const auto& p : properties_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The stored type isn't checked: a vector read as a float gives its x, and a texture entry gives
// 0, not the fallback.
float PropertyBlock::GetFloat(std::string_view name, float fallback) const {
  const MaterialProperty* p = Find(name);
  return p != nullptr ? p->values[0] : fallback;
}

Vector4 PropertyBlock::GetVector(std::string_view name, Vector4 fallback) const {
  const MaterialProperty* p = Find(name);
  return p != nullptr ? Vector4(p->values[0], p->values[1], p->values[2], p->values[3]) : fallback;
}

Color PropertyBlock::GetColor(std::string_view name, Color fallback) const {
  const MaterialProperty* p = Find(name);
  return p != nullptr ? Color(p->values[0], p->values[1], p->values[2], p->values[3]) : fallback;
}

const std::shared_ptr<Texture2D>& PropertyBlock::GetTexture(std::string_view name) const {
  // Static, so the reference returned for an unset name stays valid after the call.
  static const std::shared_ptr<Texture2D> kNone;
  const MaterialProperty* p = Find(name);
  return p != nullptr ? p->texture : kNone;
}

}  // namespace engine
