#pragma once
// A light. A point light is 2D and drawn as a glow: it adds `color` × `intensity` to what lies under it, fading
// smoothly from its centre to nothing at `range`, so it brightens sprites and background alike. It is sorted and
// culled like any renderer, so its sorting layer and order choose what it shines on. Its glow has its own shader:
// the renderer's `material` is not used.
// A directional light draws nothing itself: it shines along its transform's forward on the lit meshes (see
// MeshRenderer::lit), over the ambient light of RenderSettings. Shadows are settings only: nothing casts them.
#include <memory>
#include <vector>

#include "engine/graphics/renderer.h"

namespace engine {

enum class LightType { Point = 0, Directional = 1 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light final : public Renderer {
 public:
  static void Describe(TypeInfo<Light>& type);

  Light();
  ~Light() override;

  Color color = Color::white();  ///< Its alpha scales the glow as well.
  float intensity = 1;           ///< 1 adds the full colour at the centre; more widens the part that saturates.
  float range = 10;              ///< World units from the centre to where the glow ends, before the object's scale.
  LightType type = LightType::Point;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;  ///< 0..1: how dark its shadows would be.
  float shadowBias = 0.05f;  ///< World units its shadows would be pushed away from surfaces.

  /// The enabled directional lights on active objects, in the order they were enabled.
  static const std::vector<Light*>& directionalLights();

  /// The brightness added at `distance` from the centre, relative to colour × intensity: (1 - (d / range)²)²,
  /// 0 from the range on.
  static float Falloff(float distance, float range);

  std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const override;
  void Draw(const RenderContext& context) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Material> glow_;  ///< Made at the first draw; carries this light's colour to the shader.
};

}  // namespace engine
