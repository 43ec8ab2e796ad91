/*
 * Gives renderers that use a listed shader a cloned material with the replacement shader, leaving
 * the source materials unchanged. Renderers that share a material also share its clone. During a
 * run, originals lists the materials met, and the tail of clones holds their copies in the same
 * order. Start runs the swap once, and later calls append to clones.
 */
#include "samples/utilities/platform_shader_swap.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shader.h"

namespace samples {

void PlatformShaderSwap::Describe(engine::TypeInfo<PlatformShaderSwap>& type) {
  type.Field("replacementList", &PlatformShaderSwap::replacementList)
      .Method("SwapShaders", &PlatformShaderSwap::SwapShaders);
}

void PlatformShaderSwap::SwapShaders() {
  const std::vector<engine::Renderer*> renderers = engine::FindObjectsOfType<engine::Renderer>();
  engine::Debug::Log(fmt::format("{} renderers to look through for shaders to swap", renderers.size()));
  // A null entry stands for the built-in sprite material, so renderers without a material share
  // one clone too.
  std::vector<const engine::Material*> originals;
  int replaced = 0, created = 0;
  // Definitions apply in order to the materials the renderers have by then: A to B followed by B
  // to C leaves a renderer that began with A drawing with C, through two clones.
  for (const ReplacementDefinition& definition : replacementList.items) {
    const std::shared_ptr<engine::Shader> original = engine::Shader::Find(definition.originalShader);
    const std::shared_ptr<engine::Shader> replacement = engine::Shader::Find(definition.replacementShader);
    if (!original) continue;  // a shader that is not there matches no material
    for (engine::Renderer* renderer : renderers) {
      // No material draws with the built-in sprite material, which all such renderers share.
      engine::Material* material = renderer->material.Get();
      const std::shared_ptr<engine::Shader>& shader = material ? material->shader : engine::Shader::Sprite();
      if (shader != original) continue;
      auto known = std::find(originals.begin(), originals.end(), material);
      size_t index = static_cast<size_t>(known - originals.begin());
      if (known == originals.end()) {
        originals.push_back(material);
        // Copying the material carries its other settings over; a renderer that had none gets a
        // default-constructed one.
        auto clone = material ? std::make_shared<engine::Material>(*material) : std::make_shared<engine::Material>();
        clone->shader = replacement;
        clones.push_back(clone);
        ++created;
      }
      // Entries from earlier runs may come first in clones, so the index counts from where this
      // run's entries begin: with 5 clones, 3 of them from this run, index 1 is clones[3].
      engine::Material& clone = *clones[clones.size() - originals.size() + index];
      engine::Debug::Log(
          fmt::format("Swapped the shader of {}, slot 0, for {}", renderer->gameObject().name(), clone.name()));
      renderer->material = &clone;
      ++replaced;
    }
  }
  engine::Debug::Log(fmt::format("{} material slots swapped", replaced));
  engine::Debug::Log(fmt::format("{} materials made", created));
  for (size_t i = 0; i < originals.size(); ++i) {
    const engine::Material& clone = *clones[clones.size() - originals.size() + i];
    const engine::Material* original = originals[i];
    engine::Debug::Log(fmt::format("{} - {} became {} - {}", original ? original->name() : std::string("built-in"),
                                   original && original->shader ? original->shader->name() : std::string("Sprite"),
                                   clone.name(), clone.shader ? clone.shader->name() : std::string("none")));
  }
}

}  // namespace samples
