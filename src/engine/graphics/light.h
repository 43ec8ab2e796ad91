#pragma once
// A 2D point light, drawn as a glow: it adds `color` × `intensity` to what lies under it, fading smoothly from its
// centre to nothing at `range`, so it brightens sprites and background alike. It is sorted and culled like any
// renderer, so its sorting layer and order choose what it shines on. Its glow has its own shader: the renderer's
// `material` is not used.
#include <memory>

#include "engine/graphics/renderer.h"

namespace engine {

class Light final : public Renderer {
 public:
  static void Describe(TypeInfo<Light>& type);

  Light();
  ~Light() override;

  Color color = Color::white();  ///< Its alpha scales the glow as well.
  float intensity = 1;           ///< 1 adds the full colour at the centre; more widens the part that saturates.
  float range = 10;              ///< World units from the centre to where the glow ends, before the object's scale.

  /// The brightness added at `distance` from the centre, relative to colour × intensity: (1 - (d / range)²)²,
  /// 0 from the range on.
  static float Falloff(float distance, float range);

  std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const override;
  void Draw(const RenderContext& context) override;

 private:
  std::unique_ptr<Material> glow_;  ///< Made at the first draw; carries this light's colour to the shader.
};

}  // namespace engine
