/*
 * Ties the settings of a particle system to the keys scene data uses for them: a Describe function
 * hands its RecordInfo pairs of a name and a member pointer. Values are not checked against ranges
 * here. The code that reads them while emitting, stepping and picking tiles clamps what it needs,
 * so a member may well hold a negative radius or a tile count of 0. frameCount is the one
 * calculation, and ParticleSystem's choice of a tile builds on it.
 */
#include "engine/animation/particle_modules.h"

#include <algorithm>

namespace engine {

// simulationSpace, scalingMode and stopAction are enumerations read through NamedEnumCodec, so
// "world" and 1 mean the same for simulationSpace, while a number outside the list of names is
// refused.
void MainModule::Describe(RecordInfo<MainModule>& r) {
  r.Field("duration", &MainModule::duration)
      .Field("looping", &MainModule::looping)
      .Field("prewarm", &MainModule::prewarm)
      .Field("startDelay", &MainModule::startDelay)
      .Field("startLifetime", &MainModule::startLifetime)
      .Field("startSpeed", &MainModule::startSpeed)
      .Field("startSize3D", &MainModule::startSize3D)
      .Field("startSize", &MainModule::startSize)
      .Field("startSizeY", &MainModule::startSizeY)
      .Field("startSizeZ", &MainModule::startSizeZ)
      .Field("startRotation", &MainModule::startRotation)
      .Field("startColor", &MainModule::startColor)
      .Field("gravityModifier", &MainModule::gravityModifier)
      .Field("simulationSpace", &MainModule::simulationSpace)
      .Field("simulationSpeed", &MainModule::simulationSpeed)
      .Field("useUnscaledTime", &MainModule::useUnscaledTime)
      .Field("scalingMode", &MainModule::scalingMode)
      .Field("playOnAwake", &MainModule::playOnAwake)
      .Field("maxParticles", &MainModule::maxParticles)
      .Field("stopAction", &MainModule::stopAction);
}

// EmitOver places the cycles at time + c * repeatInterval. With time 0, cycleCount 3 and
// repeatInterval 0.5 in a loop of 1 second, they fall at 0 and 0.5; the third, at 1, is dropped
// because it does not lie before the loop's end.
void ParticleBurst::Describe(RecordInfo<ParticleBurst>& r) {
  r.Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycleCount", &ParticleBurst::cycleCount)
      .Field("repeatInterval", &ParticleBurst::repeatInterval)
      .Field("probability", &ParticleBurst::probability);
}

void EmissionModule::Describe(RecordInfo<EmissionModule>& r) {
  r.Field("enabled", &EmissionModule::enabled)
      .Field("rateOverTime", &EmissionModule::rateOverTime)
      .Field("bursts", &EmissionModule::bursts);
}

// A box has no size field of its own: SampleShape picks from a unit cube that `scale` then
// stretches, and radius, angle and arc do not affect it.
void ShapeModule::Describe(RecordInfo<ShapeModule>& r) {
  r.Field("enabled", &ShapeModule::enabled)
      .Field("shapeType", &ShapeModule::shapeType)
      .Field("radius", &ShapeModule::radius)
      .Field("radiusThickness", &ShapeModule::radiusThickness)
      .Field("angle", &ShapeModule::angle)
      .Field("arc", &ShapeModule::arc)
      .Field("position", &ShapeModule::position)
      .Field("rotation", &ShapeModule::rotation)
      .Field("scale", &ShapeModule::scale)
      .Field("randomDirectionAmount", &ShapeModule::randomDirectionAmount);
}

void VelocityOverLifetimeModule::Describe(RecordInfo<VelocityOverLifetimeModule>& r) {
  r.Field("enabled", &VelocityOverLifetimeModule::enabled)
      .Field("x", &VelocityOverLifetimeModule::x)
      .Field("y", &VelocityOverLifetimeModule::y)
      .Field("z", &VelocityOverLifetimeModule::z)
      .Field("space", &VelocityOverLifetimeModule::space)
      .Field("speedModifier", &VelocityOverLifetimeModule::speedModifier);
}

void LimitVelocityOverLifetimeModule::Describe(RecordInfo<LimitVelocityOverLifetimeModule>& r) {
  r.Field("enabled", &LimitVelocityOverLifetimeModule::enabled)
      .Field("limit", &LimitVelocityOverLifetimeModule::limit)
      .Field("dampen", &LimitVelocityOverLifetimeModule::dampen);
}

void ForceOverLifetimeModule::Describe(RecordInfo<ForceOverLifetimeModule>& r) {
  r.Field("enabled", &ForceOverLifetimeModule::enabled)
      .Field("x", &ForceOverLifetimeModule::x)
      .Field("y", &ForceOverLifetimeModule::y)
      .Field("z", &ForceOverLifetimeModule::z)
      .Field("space", &ForceOverLifetimeModule::space);
}

void ColorOverLifetimeModule::Describe(RecordInfo<ColorOverLifetimeModule>& r) {
  r.Field("enabled", &ColorOverLifetimeModule::enabled).Field("color", &ColorOverLifetimeModule::color);
}

// y and z take effect only while separateAxes is set; otherwise `size` drives all three axes.
void SizeOverLifetimeModule::Describe(RecordInfo<SizeOverLifetimeModule>& r) {
  r.Field("enabled", &SizeOverLifetimeModule::enabled)
      .Field("separateAxes", &SizeOverLifetimeModule::separateAxes)
      .Field("size", &SizeOverLifetimeModule::size)
      .Field("y", &SizeOverLifetimeModule::y)
      .Field("z", &SizeOverLifetimeModule::z);
}

void RotationOverLifetimeModule::Describe(RecordInfo<RotationOverLifetimeModule>& r) {
  r.Field("enabled", &RotationOverLifetimeModule::enabled).Field("z", &RotationOverLifetimeModule::z);
}

// Tile counts below 1 count as 1, so the result is never 0 and TextureSheetFrame can take a
// remainder by it. A sheet of 4 by 3 gives 12 frames, or 4 for a single row.
int TextureSheetAnimationModule::frameCount() const {
  const int x = std::max(numTilesX, 1), y = std::max(numTilesY, 1);
  return animation == ParticleSystemAnimationType::SingleRow ? x : x * y;
}

void TextureSheetAnimationModule::Describe(RecordInfo<TextureSheetAnimationModule>& r) {
  r.Field("enabled", &TextureSheetAnimationModule::enabled)
      .Field("numTilesX", &TextureSheetAnimationModule::numTilesX)
      .Field("numTilesY", &TextureSheetAnimationModule::numTilesY)
      .Field("animation", &TextureSheetAnimationModule::animation)
      .Field("rowMode", &TextureSheetAnimationModule::rowMode)
      .Field("rowIndex", &TextureSheetAnimationModule::rowIndex)
      .Field("frameOverTime", &TextureSheetAnimationModule::frameOverTime)
      .Field("startFrame", &TextureSheetAnimationModule::startFrame)
      .Field("cycleCount", &TextureSheetAnimationModule::cycleCount);
}

}  // namespace engine
