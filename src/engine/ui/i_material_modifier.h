#pragma once
#include <memory>

namespace engine {

class Material;

/// A component that replaces the material its graphic draws with (for example with a copy carrying extra values).
class IMaterialModifier {
 public:
  virtual ~IMaterialModifier() = default;
  virtual std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) = 0;
};

}  // namespace engine
