/*
 * Binding takes the particle system, material and texture from the object and sizes the particle
 * buffer. Each frame Update or LateUpdate, as simulateLate chooses, steps the system and marks the
 * graphic dirty; OnPopulateMesh then copies the live particles into the buffer and emits a quad
 * for each. A change of material, shader or texture leads to a new binding, so that what is drawn
 * keeps up with what the graphic holds. Nothing is stepped or drawn until a system is bound.
 */
#include "ui_graphics/particles/canvas_particle_graphic.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/animation/particle_system.h"
#include "engine/animation/particle_system_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/vertex_helper.h"
#include "ui_graphics/shader_effects/shader_effect.h"
#include "ui_graphics/shader_effects/ui_effect_shaders.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::ui::UIVertex;

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kQuarterTurn = 1.5707964f;

/// How far through its frames a particle is, 0..1, from the sheet's frame-over-time setting and its life left.
float SheetProgress(const engine::MinMaxCurve& frames, float life) {
  using engine::MinMaxCurveMode;
  // Curves are read at the particle's age, 1 - life, so a quarter of its life left reads them at
  // 0.75. With two curves the lower one is used, and the upper one only if the lower has no keys.
  if (frames.mode == MinMaxCurveMode::TwoCurves && frames.curveMin.length() > 0)
    return frames.curveMin.Evaluate(1 - life);
  if ((frames.mode == MinMaxCurveMode::Curve || frames.mode == MinMaxCurveMode::TwoCurves) &&
      frames.curveMax.length() > 0)
    return frames.curveMax.Evaluate(1 - life);
  // This can be negative: a constant of 0.5 with 0.75 of the life left gives -0.25, which the
  // caller's Repeat wraps to 0.75.
  if (frames.constant() > 0) return frames.constant() - life;
  return 1 - life;
}
}  // namespace

void CanvasParticleGraphic::Describe(engine::TypeInfo<CanvasParticleGraphic>& type) {
  type.Base<engine::ui::MaskableGraphic>().Field("simulateLate", &CanvasParticleGraphic::simulateLate);
}

void CanvasParticleGraphic::Awake() {
  MaskableGraphic::Awake();
  // Without a particle system on the object the graphic switches itself off.
  if (!BindParticleSystem()) SetEnabled(false);
}

ParticleSystem* CanvasParticleGraphic::particleSource() const { return particleSource_.Get(); }

engine::Material* CanvasParticleGraphic::currentMaterial() const { return currentMaterial_.Get(); }

std::shared_ptr<engine::Texture2D> CanvasParticleGraphic::mainTexture() const { return currentTexture_; }

bool CanvasParticleGraphic::BindParticleSystem() {
  if (!cachedTransform_) cachedTransform_ = &transform();
  // This block runs only while no system is held; Rebind clears the reference to force it to run
  // again.
  if (!particleSource_) {
    particleSource_ = gameObject().GetComponent<ParticleSystem>();
    if (!particleSource_) return false;
    if (particleSource_->main.maxParticles > kMaxParticles) particleSource_->main.maxParticles = kMaxParticles;
    // Left on, the system's own renderer would draw the particles a second time.
    if (auto* renderer = gameObject().GetComponent<engine::ParticleSystemRenderer>()) renderer->SetEnabled(false);
    ShaderEffect::AssignEffectMaterial(*this, effect_shaders::kParticles);
    currentMaterial_ = material();
    if (currentMaterial_ && currentMaterial_->HasProperty(engine::shader_names::kMainTex)) {
      const auto& texture = currentMaterial_->mainTexture();
      currentTexture_ = texture ? texture : whiteTexture();
    }
    // The default material is passed as null, so it is not set as a material of the graphic's own.
    SetMaterial(currentMaterial_ == defaultMaterial() ? nullptr : currentMaterial_.Get());
    particleSource_->main.scalingMode = engine::ParticleSystemScalingMode::Hierarchy;
    // Emptied so that the resize below runs again and fits the newly bound system's limit, which
    // has been capped by then.
    particleBuffer_.clear();
  }
  if (particleBuffer_.empty())
    particleBuffer_.resize(static_cast<size_t>(std::max(particleSource_->main.maxParticles, 0)));
  fullUv_ = Vector4(0, 0, 1, 1);
  ReadSheetLayout();
  return true;
}

void CanvasParticleGraphic::ReadSheetLayout() {
  sheetFrameCount_ = 0;
  sheetFrameSize_ = Vector2(0, 0);
  const auto& sheet = particleSource_->textureSheetAnimation;
  if (!sheet.enabled) return;
  // Counts below 1 are raised to 1, which keeps the divisions below valid. A sheet of 4 by 2 has 8
  // frames, each 0.25 by 0.5.
  const int across = std::max(sheet.numTilesX, 1), down = std::max(sheet.numTilesY, 1);
  sheetFrameCount_ = across * down;
  sheetFrameSize_ = Vector2(1.0f / static_cast<float>(across), 1.0f / static_cast<float>(down));
}

void CanvasParticleGraphic::Advance() {
  particleSource_->Simulate(engine::Time::unscaledDeltaTime(), false, false, true);
  // The particles have moved, so the mesh has to be built again even if no setting changed.
  SetAllDirty();
}

void CanvasParticleGraphic::Rebind() {
  particleSource_ = nullptr;
  BindParticleSystem();
}

bool CanvasParticleGraphic::RebindIfStale() {
  // The texture drawn is the material's, or white when it has none: the same fallback as at binding, so a
  // material without a texture is not taken for a changed one.
  if (currentMaterial_ && currentMaterial_->HasProperty(engine::shader_names::kMainTex)) {
    const auto& texture = currentMaterial_->mainTexture();
    if (currentTexture_ != (texture ? texture : whiteTexture())) {
      Rebind();
      return true;
    }
  }
  engine::Material* now = material();
  // The same material object can be given another shader, which comparing materials would not
  // show.
  if (now && currentMaterial_ && now->shader != currentMaterial_->shader) {
    Rebind();
    return true;
  }
  return false;
}

void CanvasParticleGraphic::Update() {
  if (simulateLate || !particleSource_) return;
  Advance();
  RebindIfStale();
}

void CanvasParticleGraphic::LateUpdate() {
  if (simulateLate && particleSource_) {
    Advance();
    RebindIfStale();
  }
  // Checked in both modes, as it lies outside the simulateLate branch: a material swapped for
  // another one binds again here.
  if (material() != currentMaterial_.Get()) Rebind();
}

void CanvasParticleGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  vh.Clear();
  if (!gameObject().activeInHierarchy() || !particleSource_) return;
  const ParticleSystem& system = *particleSource_;
  const auto& sheet = system.textureSheetAnimation;
  if (sheet.enabled) ReadSheetLayout();
  // The buffer is sized for the system's limit, so only its first count entries are live
  // particles.
  const int count = system.GetParticles(std::span<engine::Particle>(particleBuffer_));
  const bool worldSpace = system.main.simulationSpace != engine::ParticleSystemSimulationSpace::Local;
  const bool shapeScaling = system.main.scalingMode == engine::ParticleSystemScalingMode::Shape;
  const float scaleFactor = canvas() ? canvas()->scaleFactor() : 1.0f;
  for (int i = 0; i < count; ++i) {
    const engine::Particle& particle = particleBuffer_[static_cast<size_t>(i)];
    // Quad positions are local to this object, so world positions are converted, while those of a
    // locally simulated system are used as they are.
    Vector3 position = worldSpace ? cachedTransform_->InverseTransformPoint(particle.position) : particle.position;
    Vector2 p(position.x, position.y);
    if (shapeScaling && scaleFactor != 0) p = p / scaleFactor;
    // Degrees become radians with the sign reversed: a rotation of 90 gives about -1.571, a
    // clockwise turn with x to the right and y up.
    const float r = particle.rotation * -kDegreesToRadians;
    const engine::Color32 color = particle.GetCurrentColor(system);
    const float half = particle.GetCurrentSize(system) * 0.5f;

    Vector4 uv = fullUv_;
    if (sheet.enabled && sheetFrameCount_ > 0) {
      // A start lifetime of 0 counts as no life left, which avoids dividing by zero.
      const float life = particle.startLifetime > 0 ? particle.remainingLifetime / particle.startLifetime : 0.0f;
      const float progress =
          Mathf::Repeat(SheetProgress(sheet.frameOverTime, life) * static_cast<float>(sheet.cycleCount), 1);
      const int across = std::max(sheet.numTilesX, 1);
      int frame = 0;
      // With 4 tiles across, row 1 and a progress of 0.6, the frame is floor(2.4) + 4 = 6.
      if (sheet.animation == engine::ParticleSystemAnimationType::SingleRow)
        frame = Mathf::FloorToInt(progress * static_cast<float>(across)) + sheet.rowIndex * across;
      else if (sheet.animation == engine::ParticleSystemAnimationType::WholeSheet)
        frame = Mathf::FloorToInt(progress * static_cast<float>(sheetFrameCount_));
      // The remainder of a negative number is negative in C++, so the count is added and the
      // remainder taken again: of 8 frames, -1 becomes 7 and 9 becomes 1.
      frame = ((frame % sheetFrameCount_) + sheetFrameCount_) % sheetFrameCount_;
      // In a sheet of 4 by 2, frame 6 is column 2 of row 1, so u runs from 0.5 to 0.75 and v from
      // 0.5 to 1.
      const int column = frame % across, row = frame / across;
      uv.x = sheetFrameSize_.x * static_cast<float>(column);
      uv.y = sheetFrameSize_.y * static_cast<float>(row);
      uv.z = uv.x + sheetFrameSize_.x;
      uv.w = uv.y + sheetFrameSize_.y;
    }

    for (UIVertex& v : quad_) {
      v = UIVertex::simpleVert();
      v.color = color;
    }
    // The corners go lower left, upper left, upper right, lower right. Both position branches
    // below keep this order; changing one alone would twist or mirror the texture.
    quad_[0].uv0 = Vector4(uv.x, uv.y, 0, 0);
    quad_[1].uv0 = Vector4(uv.x, uv.w, 0, 0);
    quad_[2].uv0 = Vector4(uv.z, uv.w, 0, 0);
    quad_[3].uv0 = Vector4(uv.z, uv.y, 0, 0);
    // An unturned particle skips the sines and cosines; the other branch would give the same
    // corners.
    if (r == 0) {
      quad_[0].position = Vector3(p.x - half, p.y - half, 0);
      quad_[1].position = Vector3(p.x - half, p.y + half, 0);
      quad_[2].position = Vector3(p.x + half, p.y + half, 0);
      quad_[3].position = Vector3(p.x + half, p.y - half, 0);
    } else {
      // Two perpendicular vectors of half the particle's size; adding or subtracting them from the
      // centre gives the turned corners.
      const Vector2 right = Vector2(std::cos(r), std::sin(r)) * half;
      const Vector2 up = Vector2(std::cos(r + kQuarterTurn), std::sin(r + kQuarterTurn)) * half;
      const Vector2 corners[4] = {p - right - up, p - right + up, p + right + up, p + right - up};
      for (size_t k = 0; k < 4; ++k) quad_[k].position = Vector3(corners[k].x, corners[k].y, 0);
    }
    vh.AddUIVertexQuad(quad_);
  }
}

}  // namespace ui_graphics
