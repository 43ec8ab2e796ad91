#pragma once
// Named values for a shader's uniforms: what a material sets, and the defaults a shader falls back on.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

class Texture2D;

enum class PropertyType : uint8_t { Float, Vector, Color, Matrix, Texture };

struct MaterialProperty {
  std::string name;
  PropertyType type = PropertyType::Float;
  /// Float: [0]; vector and colour: [0..3]; matrix: 16, column by column.
  std::array<float, 16> values{};
  std::shared_ptr<Texture2D> texture;
};

class PropertyBlock {
 public:
  PropertyBlock();
  PropertyBlock(const PropertyBlock& other);
  PropertyBlock& operator=(const PropertyBlock& other);

  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vector4 value);
  void SetColor(std::string_view name, Color value);
  void SetMatrix(std::string_view name, const Matrix4x4& value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);

  /// Each getter gives `fallback` when the name is unset.
  float GetFloat(std::string_view name, float fallback = 0) const;
  Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const;
  Color GetColor(std::string_view name, Color fallback = Color::white()) const;
  const std::shared_ptr<Texture2D>& GetTexture(std::string_view name) const;

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const MaterialProperty* Find(std::string_view name) const;
  const std::vector<MaterialProperty>& all() const { return properties_; }
  /// Different after every change, and different between any two blocks.
  uint64_t version() const { return version_; }

 private:
  MaterialProperty& Slot(std::string_view name, PropertyType type);
  void Touch();

  std::vector<MaterialProperty> properties_;
  uint64_t version_ = 0;
};

}  // namespace engine
