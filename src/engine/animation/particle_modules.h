#pragma once
// The settings of a particle system, in modules as scene data writes them:
//   "ParticleSystem": { "main": { "duration": 1, "looping": false, "startLifetime": [0.5, 1], "startSpeed": 3,
//                                 "startColor": "#ffcc00", "simulationSpace": "world" },
//                       "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": 20 } ] },
//                       "shape": { "shapeType": "circle", "radius": 0.2 },
//                       "colorOverLifetime": { "enabled": true, "color": { "gradient": { ... } } } }
// Angles are degrees. Rates are per second. Sizes and speeds are world units, scaled as `scalingMode` says.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/min_max_curve.h"
#include "engine/animation/named_enum.h"

namespace engine {

enum class ParticleSystemSimulationSpace {
  Local,  ///< Particles move with the system's object.
  World,  ///< Particles stay where they were born while the object moves on.
};
enum class ParticleSystemScalingMode {
  Hierarchy,  ///< The object's whole scale, parents' too, scales the shape, the motion and the particles.
  Local,      ///< Only the object's own scale does.
  Shape,      ///< Scale changes only where particles are born.
};
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };
enum class ParticleSystemAnimationType {
  WholeSheet,  ///< Runs through every tile, row after row.
  SingleRow,   ///< Runs along one row.
};
enum class ParticleSystemAnimationRowMode {
  Custom,  ///< The row of `rowIndex`.
  Random,  ///< A row picked for each particle.
};

inline std::span<const std::string_view> EnumNames(ParticleSystemSimulationSpace) {
  static constexpr std::string_view kNames[] = {"local", "world"};
  return kNames;
}
inline std::span<const std::string_view> EnumNames(ParticleSystemScalingMode) {
  static constexpr std::string_view kNames[] = {"hierarchy", "local", "shape"};
  return kNames;
}
inline std::span<const std::string_view> EnumNames(ParticleSystemStopAction) {
  static constexpr std::string_view kNames[] = {"none", "disable", "destroy", "callback"};
  return kNames;
}
inline std::span<const std::string_view> EnumNames(ParticleSystemShapeType) {
  static constexpr std::string_view kNames[] = {"sphere", "hemisphere", "cone", "box", "circle", "edge"};
  return kNames;
}
inline std::span<const std::string_view> EnumNames(ParticleSystemAnimationType) {
  static constexpr std::string_view kNames[] = {"wholeSheet", "singleRow"};
  return kNames;
}
inline std::span<const std::string_view> EnumNames(ParticleSystemAnimationRowMode) {
  static constexpr std::string_view kNames[] = {"custom", "random"};
  return kNames;
}
template <>
struct FieldCodec<ParticleSystemSimulationSpace> : NamedEnumCodec<ParticleSystemSimulationSpace> {};
template <>
struct FieldCodec<ParticleSystemScalingMode> : NamedEnumCodec<ParticleSystemScalingMode> {};
template <>
struct FieldCodec<ParticleSystemStopAction> : NamedEnumCodec<ParticleSystemStopAction> {};
template <>
struct FieldCodec<ParticleSystemShapeType> : NamedEnumCodec<ParticleSystemShapeType> {};
template <>
struct FieldCodec<ParticleSystemAnimationType> : NamedEnumCodec<ParticleSystemAnimationType> {};
template <>
struct FieldCodec<ParticleSystemAnimationRowMode> : NamedEnumCodec<ParticleSystemAnimationRowMode> {};

struct MainModule {
  float duration = 5;  ///< Seconds of one loop of the system.
  bool looping = true;
  bool prewarm = false;  ///< A looping system starts as if it had already run a whole loop.
  MinMaxCurve startDelay = 0;
  MinMaxCurve startLifetime = 5;
  MinMaxCurve startSpeed = 5;
  bool startSize3D = false;  ///< Sizes per axis: startSize is then x.
  MinMaxCurve startSize = 1;
  MinMaxCurve startSizeY = 1;
  MinMaxCurve startSizeZ = 1;
  MinMaxCurve startRotation = 0;  ///< Degrees, clockwise as seen by the camera.
  MinMaxGradient startColor = Color::white();
  MinMaxCurve gravityModifier = 0;  ///< Times the standard gravity of 9.81 units per second squared, downwards.
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;  ///< Plays on while the game's time scale is 0.
  ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
  bool playOnAwake = true;
  int maxParticles = 1000;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  static void Describe(RecordInfo<MainModule>& r);
};

struct ParticleBurst {
  float time = 0;  ///< Seconds into each loop.
  MinMaxCurve count = 30;
  int cycleCount = 1;  ///< 0 repeats until the loop ends.
  float repeatInterval = 0.01f;
  float probability = 1;  ///< Chance that each cycle emits.
  static void Describe(RecordInfo<ParticleBurst>& r);
};

struct EmissionModule {
  bool enabled = true;
  MinMaxCurve rateOverTime = 10;  ///< Particles a second, over the loop's 0..1.
  std::vector<ParticleBurst> bursts;
  static void Describe(RecordInfo<EmissionModule>& r);
};

/// Where particles are born and which way they leave. Cones and circles open along the shape's z and lie in its
/// x-y plane; an edge runs along x and emits along y; a box emits along z.
struct ShapeModule {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float radius = 1;
  float radiusThickness = 1;  ///< 0 emits from the surface only, 1 from the whole volume.
  float angle = 25;           ///< A cone's opening from its axis, degrees.
  float arc = 360;            ///< Degrees of a circle or cone used, from the x axis anticlockwise.
  Vector3 position;
  Vector3 rotation;  ///< Euler degrees.
  Vector3 scale{1, 1, 1};
  float randomDirectionAmount = 0;  ///< 0 keeps the shape's direction, 1 sends particles anywhere.
  static void Describe(RecordInfo<ShapeModule>& r);
};

struct VelocityOverLifetimeModule {
  bool enabled = false;
  MinMaxCurve x, y, z;  ///< Units a second, added to each particle's own velocity.
  ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
  float speedModifier = 1;  ///< Multiplies each particle's own velocity.
  static void Describe(RecordInfo<VelocityOverLifetimeModule>& r);
};

struct LimitVelocityOverLifetimeModule {
  bool enabled = false;
  MinMaxCurve limit = 1;  ///< Units a second.
  float dampen = 1;       ///< Share of the speed above the limit taken away in each thirtieth of a second.
  static void Describe(RecordInfo<LimitVelocityOverLifetimeModule>& r);
};

struct ForceOverLifetimeModule {
  bool enabled = false;
  MinMaxCurve x, y, z;  ///< Units a second squared.
  ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
  static void Describe(RecordInfo<ForceOverLifetimeModule>& r);
};

struct ColorOverLifetimeModule {
  bool enabled = false;
  MinMaxGradient color;  ///< Multiplies the start colour over the lifetime's 0..1.
  static void Describe(RecordInfo<ColorOverLifetimeModule>& r);
};

struct SizeOverLifetimeModule {
  bool enabled = false;
  bool separateAxes = false;
  MinMaxCurve size = 1;  ///< Multiplies the start size (x, when separate) over the lifetime's 0..1.
  MinMaxCurve y = 1;
  MinMaxCurve z = 1;
  static void Describe(RecordInfo<SizeOverLifetimeModule>& r);
};

struct RotationOverLifetimeModule {
  bool enabled = false;
  MinMaxCurve z = 45;  ///< Degrees a second, added to each particle's own angular velocity.
  static void Describe(RecordInfo<RotationOverLifetimeModule>& r);
};

/// Particles drawn from tiles of their texture (or sprite): tile 0 is at the upper left, and frames go along the
/// rows, top row first.
struct TextureSheetAnimationModule {
  bool enabled = false;
  int numTilesX = 1;
  int numTilesY = 1;
  ParticleSystemAnimationType animation = ParticleSystemAnimationType::WholeSheet;
  ParticleSystemAnimationRowMode rowMode = ParticleSystemAnimationRowMode::Custom;
  int rowIndex = 0;
  MinMaxCurve frameOverTime{1, AnimationCurve::Linear(0, 0, 1, 1)};  ///< 0..1 through the frames over the lifetime.
  MinMaxCurve startFrame = 0;                                        ///< Frames added to every pick.
  int cycleCount = 1;                                                ///< Times through the frames in a lifetime.
  /// Frames in one run: every tile, or one row's.
  int frameCount() const;
  static void Describe(RecordInfo<TextureSheetAnimationModule>& r);
};

}  // namespace engine
