#pragma once
// Draws the live particles of the particle system on its object as quads of the UI canvas, so that they sort and
// mask like the rest of the UI. It turns the system's own renderer off, steps the system itself by real time (so
// particles move on while the game is paused) and rebuilds its mesh every frame: one textured, coloured, turned
// quad a particle, showing its tile when the texture sheet is on.
#include <array>
#include <memory>
#include <vector>

#include "engine/animation/particle.h"
#include "engine/core/ref.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/ui_vertex.h"

namespace engine {
class Material;
class ParticleSystem;
class ParticleSystemRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace ui_graphics {

class CanvasParticleGraphic final : public engine::ui::MaskableGraphic {
 public:
  static void Describe(engine::TypeInfo<CanvasParticleGraphic>& type);
  /// The most particles a system bound to the graphic may hold.
  static constexpr int kMaxParticles = 14000;

  /// Finds the particle system (capping its particles, turning its renderer off and giving the graphic the
  /// particle material when it has none of its own) and reads the texture sheet's layout. False without a system.
  bool BindParticleSystem();
  std::shared_ptr<engine::Texture2D> mainTexture() const override;

  /// True: the late step advances the particles; false: the update does.
  bool simulateLate = true;

  engine::ParticleSystem* particleSource() const;
  engine::Material* currentMaterial() const;
  int sheetFrameCount() const { return sheetFrameCount_; }
  engine::Vector2 sheetFrameSize() const { return sheetFrameSize_; }

 public:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  /// Reads the texture sheet's tile counts, which may have changed since the last build.
  void ReadSheetLayout();
  void Advance();
  /// Binds again when the material's texture or shader changed under the graphic. True when it did.
  bool RebindIfStale();
  void Rebind();

  engine::Ref<engine::Transform> cachedTransform_;
  engine::Ref<engine::ParticleSystem> particleSource_;
  std::vector<engine::Particle> particleBuffer_;
  std::array<engine::ui::UIVertex, 4> quad_{};
  /// uMin, vMin, uMax, vMax drawn when the texture sheet is off.
  engine::Vector4 fullUv_{0, 0, 0, 0};
  /// Tiles across times tiles down when the texture sheet is on, else 0.
  int sheetFrameCount_ = 0;
  /// One tile in texture coordinates.
  engine::Vector2 sheetFrameSize_{0, 0};
  engine::Ref<engine::Material> currentMaterial_;
  std::shared_ptr<engine::Texture2D> currentTexture_;
};

}  // namespace ui_graphics
