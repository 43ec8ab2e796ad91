#pragma once
// A particle system: emits particles from a shape, moves them, and changes them over their lifetimes. It steps in
// the frame's animation phase by the game's time (or the real time) times its simulation speed, unless Simulate
// has taken it over. Systems on child objects are its children: Play, Stop, Pause, Clear and Simulate reach them
// too unless told otherwise. Its random numbers come from a stream of its own, seeded from the engine's Random
// when it starts playing (or from `randomSeed`), so a seeded run repeats exactly. A ParticleSystemRenderer on the
// same object draws it.
#include <span>
#include <vector>

#include "engine/animation/particle.h"
#include "engine/animation/particle_modules.h"
#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/core/rect.h"

namespace engine {

enum class ParticleSystemStopBehavior {
  StopEmitting,          ///< Live particles play out their lives.
  StopEmittingAndClear,  ///< Live particles go at once.
};

class ParticleSystem final : public Behaviour {
 public:
  static void Describe(TypeInfo<ParticleSystem>& type);
  /// Standard gravity, which gravityModifier scales (units a second squared).
  static constexpr float kGravity = 9.81f;

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  VelocityOverLifetimeModule velocityOverLifetime;
  LimitVelocityOverLifetimeModule limitVelocityOverLifetime;
  ForceOverLifetimeModule forceOverLifetime;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  RotationOverLifetimeModule rotationOverLifetime;
  TextureSheetAnimationModule textureSheetAnimation;
  bool useAutoRandomSeed = true;  ///< Draws a seed from Random at each start; otherwise uses randomSeed.
  uint32_t randomSeed = 0;

  /// Starts a stopped system from the beginning, or resumes a paused one.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  /// Removes every particle; the system goes on as it was.
  void Clear(bool withChildren = true);
  /// Emits at once, from the shape, with the system's settings at its current time.
  void Emit(int count);
  void Emit(const EmitParams& params, int count);
  /// Steps the system by hand by `seconds` (also while the game's time stands) and leaves it paused, so that the
  /// frame no longer steps it; Play hands it back. `restart` starts it over from its beginning with the same seed
  /// first; `fixedTimeStep` steps in pieces no longer than the fixed step.
  void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

  /// From Play until it stops and its last particle is gone.
  bool isPlaying() const { return state_ == State::Playing; }
  bool isEmitting() const { return emitting_ && state_ != State::Stopped; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isPaused() const { return state_ == State::Paused; }
  /// Whether it or (with children) a child still emits or has particles.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current loop.
  float time() const { return time_; }
  void SetTime(float seconds);

  /// Copies up to out.size() live particles, oldest first, and returns how many it copied.
  int GetParticles(std::span<Particle> out) const;
  /// Replaces the live particles with the first `count` of `particles` (all when -1); those whose remaining
  /// lifetime is not above 0 are dropped. The count is capped at maxParticles.
  void SetParticles(std::span<const Particle> particles, int count = -1);
  const std::vector<Particle>& particles() const { return particles_; }

  /// The tile of the texture sheet a particle shows now: 0 is the upper-left tile, counting along the rows.
  int TextureSheetFrame(const Particle& particle) const;
  /// The part of the sheet (0..1, from the lower left) a tile covers.
  Rect TextureSheetRect(int frame) const;
  /// From simulation space to the world at the object pose `pose`, as scalingMode says.
  Matrix4x4 SimulationToWorld(const Matrix4x4& pose) const;
  /// How much the object's scale enlarges particles, as scalingMode says.
  float SizeScale() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Steps every enabled, playing system: the animation phase of the frame.
  static void StepAll();

 private:
  enum class State { Stopped, Playing, Paused };
  // What scene wiring and buttons call by name: the whole family, with the defaults above.
  void PlayNamed() { Play(); }
  void StopNamed() { Stop(); }
  void PauseNamed() { Pause(); }
  void ClearNamed() { Clear(); }
  void EmitNamed(int count) { Emit(count); }

  std::vector<ParticleSystem*> Family(bool withChildren);
  void PlayOne();
  void StopOne(ParticleSystemStopBehavior behavior);
  void Restart();
  /// Advances by `seconds`: ages and moves the particles, then emits.
  void Step(float seconds);
  /// Emits over the last `seconds` of a step `stepLength` long.
  void EmitOver(float seconds, float stepLength);
  void UpdateParticle(Particle& p, float seconds) const;
  /// Births a particle `age` seconds before now, `along` 0..1 of the way the emitter went this step.
  void EmitOne(float age, float along, const EmitParams* params);
  void Finish();
  Matrix4x4 EmitterPose() const;
  float Normalized() const { return main.duration > 0 ? time_ / main.duration : 0.0f; }

  std::vector<Particle> particles_;
  RandomStream random_;
  uint32_t seed_ = 0;
  bool seeded_ = false;
  State state_ = State::Stopped;
  bool emitting_ = false;
  bool loopStart_ = true;  ///< Emissions at the loop's time 0 are still due.
  float time_ = 0;
  float delay_ = 0;
  float emitCarry_ = 0;  ///< Fraction of a particle that rate emission owes.
  float rateLerp_ = 0.5f;
  Vector3 lastEmitter_;  ///< Where the emitter was at the end of the last step, in the world.
  bool hasLastEmitter_ = false;
  Vector3 stepEmitter_;  ///< Where it is in this step.
};

}  // namespace engine
