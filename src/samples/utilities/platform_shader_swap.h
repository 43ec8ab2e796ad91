#pragma once
// Swaps listed shaders on every renderer of the scene for replacements, through clones of the materials that use
// them, so that a platform can draw with shaders of its own. A renderer here draws with one material.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace engine {
class Material;
}

namespace samples {

class PlatformShaderSwap final : public engine::Behaviour {
 public:
  /// Shaders by the names they are registered under.
  struct ReplacementDefinition {
    static void Describe(engine::RecordInfo<ReplacementDefinition>& record) {
      record.Field("originalShader", &ReplacementDefinition::originalShader)
          .Field("replacementShader", &ReplacementDefinition::replacementShader);
    }
    std::string originalShader;
    std::string replacementShader;
  };
  struct ReplacementList {
    static void Describe(engine::RecordInfo<ReplacementList>& record) {
      record.Field("items", &ReplacementList::items);
    }
    std::vector<ReplacementDefinition> items;
  };

  static void Describe(engine::TypeInfo<PlatformShaderSwap>& type);

  void Start() override { SwapShaders(); }
  void SwapShaders();

  ReplacementList replacementList;
  /// The clones made, which the renderers draw with from then on.
  std::vector<std::shared_ptr<engine::Material>> clones;
};

}  // namespace samples
