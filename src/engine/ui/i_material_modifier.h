#pragma once
namespace engine {
class Material;
}  // namespace engine

namespace engine::ui {

/// A component that replaces the material its graphic draws with (for example with a copy carrying extra values,
/// which the modifier keeps). Null keeps the material as it was.
class IMaterialModifier {
 public:
  virtual ~IMaterialModifier() = default;
  virtual Material* GetModifiedMaterial(Material* baseMaterial) = 0;
};

}  // namespace engine::ui
