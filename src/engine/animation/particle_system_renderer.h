#pragma once
// Draws the particles of the particle system on its object as quads that face the camera, in the scene pass and
// sorted with the other renderers. Each particle shows its sprite (or the material's texture), or its tile of the
// texture sheet, tinted by its current colour.
#include <vector>

#include "engine/animation/named_enum.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

class ParticleSystem;

enum class ParticleSystemRenderMode {
  Billboard,  ///< Square to the camera, turned by the particle's rotation.
};
enum class ParticleSystemSortMode {
  None,  ///< In the order the system keeps them: the oldest drawn first.
  OldestInFront,
  YoungestInFront,
};
inline std::span<const std::string_view> EnumNames(ParticleSystemRenderMode) {
  static constexpr std::string_view kNames[] = {"billboard"};
  return kNames;
}
inline std::span<const std::string_view> EnumNames(ParticleSystemSortMode) {
  static constexpr std::string_view kNames[] = {"none", "oldestInFront", "youngestInFront"};
  return kNames;
}
template <>
struct FieldCodec<ParticleSystemRenderMode> : NamedEnumCodec<ParticleSystemRenderMode> {};
template <>
struct FieldCodec<ParticleSystemSortMode> : NamedEnumCodec<ParticleSystemSortMode> {};

class ParticleSystemRenderer final : public Renderer {
 public:
  static void Describe(TypeInfo<ParticleSystemRenderer>& type);

  ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
  ParticleSystemSortMode sortMode = ParticleSystemSortMode::None;
  /// The picture each particle shows (the texture sheet divides it into tiles); null shows the material's texture,
  /// or plain white.
  Ref<Sprite> sprite;

  std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const override;
  void Draw(const RenderContext& context) override;

 private:
  /// A particle's centre in the world and half its drawn size.
  struct Placed {
    Vector3 centre;
    Vector2 half;
  };
  bool Place(const ParticleSystem& system, const Matrix4x4& localToWorld, size_t index, Placed& out) const;
};

}  // namespace engine
