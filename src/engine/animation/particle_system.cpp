/*
 * Runs the life of a particle system: its control calls, its states, access to its particles, and
 * the transforms and tiles needed to draw them. A system goes from Stopped to Playing through
 * PlayOne or Simulate, may be Paused, and returns to Stopped through Finish, which carries out the
 * stop action. Enabled systems sit in one shared list that StepAll walks, stepping those that are
 * Playing. Restart seeds the random stream before drawing from it, so the same seed and settings
 * begin with the same draws.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/animation/particle_random.h"
#include "engine/animation/particle_system_renderer.h"
#include "engine/core/enabled_list.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {

EnabledList<ParticleSystem>& Enabled() {
  static EnabledList<ParticleSystem> enabled;
  return enabled;
}

}  // namespace

using detail::SeedRandom;

// ---- particles ----

float Particle::normalizedAge() const {
  // A lifetime of 0, below 0 or NaN counts as fully aged, which also keeps it out of the division.
  if (!(startLifetime > 0)) return 1;
  return Mathf::Clamp01(1 - remainingLifetime / startLifetime);
}

// The pick comes from the particle's seed and a fixed salt, so repeated calls at the same age give
// the same colour and do not advance the system's random stream.
Color32 Particle::GetCurrentColor(const ParticleSystem& system) const {
  Color colour = startColor;
  if (system.colorOverLifetime.enabled)
    colour =
        colour * system.colorOverLifetime.color.Evaluate(normalizedAge(), SeedRandom(randomSeed, detail::kPickColour));
  return colour;
}

float Particle::GetCurrentSize(const ParticleSystem& system) const {
  const SizeOverLifetimeModule& m = system.sizeOverLifetime;
  return m.enabled ? startSize * m.size.Evaluate(normalizedAge(), SeedRandom(randomSeed, detail::kPickSize))
                   : startSize;
}

Vector3 Particle::GetCurrentSize3D(const ParticleSystem& system) const {
  const SizeOverLifetimeModule& m = system.sizeOverLifetime;
  if (!m.enabled) return startSize3D;
  // All axes share the pick that GetCurrentSize uses, so its result agrees with x here as long as
  // startSize equals startSize3D.x, as EmitOne sets it.
  const float t = normalizedAge(), r = SeedRandom(randomSeed, detail::kPickSize);
  const float x = m.size.Evaluate(t, r);
  return Vector3::Scale(startSize3D,
                        m.separateAxes ? Vector3(x, m.y.Evaluate(t, r), m.z.Evaluate(t, r)) : Vector3(x, x, x));
}

// ---- description ----

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
  type.Field("main", &ParticleSystem::main)
      .Field("emission", &ParticleSystem::emission)
      .Field("shape", &ParticleSystem::shape)
      .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
      .Field("limitVelocityOverLifetime", &ParticleSystem::limitVelocityOverLifetime)
      .Field("forceOverLifetime", &ParticleSystem::forceOverLifetime)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("rotationOverLifetime", &ParticleSystem::rotationOverLifetime)
      .Field("textureSheetAnimation", &ParticleSystem::textureSheetAnimation)
      .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
      .Field("randomSeed", &ParticleSystem::randomSeed)
      .Method("Play", &ParticleSystem::PlayNamed)
      .Method("Stop", &ParticleSystem::StopNamed)
      .Method("Pause", &ParticleSystem::PauseNamed)
      .Method("Clear", &ParticleSystem::ClearNamed)
      .Method("Emit", &ParticleSystem::EmitNamed);
}

// ---- control ----

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren)) s->PlayOne();
}

void ParticleSystem::PlayOne() {
  // Resuming leaves the clock, the delay and the particles as they were; nothing is seeded again.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing) {
    if (!emitting_) {  // stopping: start a new round, keeping the particles still alive
      time_ = 0;
      emitting_ = true;
      loopStart_ = true;
      delay_ = std::max(0.0f, main.startDelay.Evaluate(0, random_.value()));
    }
    return;
  }
  seed_ = useAutoRandomSeed ? Random::NextUInt() : randomSeed;
  // Tells a later Simulate that a seed has been chosen, so it replays this one instead of drawing
  // another.
  seeded_ = true;
  Restart();
  // Has to precede the prewarm, because Step does nothing while the state is Stopped.
  state_ = State::Playing;
  if (main.prewarm && main.looping) {
    const float total = std::max(main.duration, detail::kMinParticleLoop);
    // A loop of 5 seconds at a fixed step of 0.02 makes 250 pieces. Taking off 1e-4 stops a
    // quotient that rounds to just above 250 from adding a 251st.
    const int pieces = std::max(1, Mathf::CeilToInt(total / Time::fixedDeltaTime() - 1e-4f));
    for (int i = 0; i < pieces; ++i) Step(total / static_cast<float>(pieces));
  }
}

// Leaves state_ to the caller. The order of the two draws after seeding is part of what a seed
// reproduces: swapping them would change the rate and delay picks of existing seeds.
void ParticleSystem::Restart() {
  particles_.clear();
  random_.Seed(seed_);
  time_ = 0;
  emitCarry_ = 0;
  loopStart_ = true;
  emitting_ = true;
  // Forgets the last emitter position, so the first step does not spread births along a path from
  // where the object used to be.
  hasLastEmitter_ = false;
  rateLerp_ = random_.value();
  delay_ = std::max(0.0f, main.startDelay.Evaluate(0, random_.value()));
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* s : Family(withChildren)) s->StopOne(behavior);
}

// Particles still alive keep moving until they die, and Step then calls Finish. With none left the
// system finishes here at once.
void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
  if (state_ == State::Stopped) return;
  emitting_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
  if (particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
  if (state_ == State::Stopped) return;
  // Set before the stop action runs, so a handler that calls Stop on this system returns early and
  // the action is not repeated.
  state_ = State::Stopped;
  emitting_ = false;
  particles_.clear();
  switch (main.stopAction) {
    case ParticleSystemStopAction::None:
      break;
    case ParticleSystemStopAction::Disable:
      gameObject().SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      Destroy(gameObject());
      break;
    case ParticleSystemStopAction::Callback:
      gameObject().SendMessage("OnParticleSystemStopped");
      break;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren))
    if (s->state_ == State::Playing) s->state_ = State::Paused;
}

// State and emission are untouched: an emitting system goes on giving birth, and one that was
// stopping finishes at its next step.
void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren)) s->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  // The cast is there because Family is not const; the loop itself only reads. A paused system
  // still counts as alive if it is emitting or has particles.
  for (ParticleSystem* s : const_cast<ParticleSystem*>(this)->Family(withChildren))
    if (s->state_ != State::Stopped && (s->emitting_ || !s->particles_.empty())) return true;
  return false;
}

// Moves the loop clock alone; particles, carried emission and the delay stay as they are.
void ParticleSystem::SetTime(float seconds) { time_ = Mathf::Clamp(seconds, 0.0f, std::max(main.duration, 0.0f)); }

void ParticleSystem::Emit(int count) {
  // Age 0 and along 1 mean born now, at the emitter's latest position, with no part of a step to
  // catch up on.
  for (int i = 0; i < count; ++i) EmitOne(0, 1, nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
  for (int i = 0; i < count; ++i) EmitOne(0, 1, &params);
}

// Leaves the system Paused, so StepAll does not move it on between calls. Time that is negative or
// not finite counts as 0, which still restarts a system when asked.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
  for (ParticleSystem* s : Family(withChildren)) {
    if (!s->seeded_) {
      s->seed_ = s->useAutoRandomSeed ? Random::NextUInt() : s->randomSeed;
      s->seeded_ = true;
    }
    if (restart || s->state_ == State::Stopped) s->Restart();
    s->state_ = State::Playing;
    const float total = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    // Equal pieces no longer than the fixed step, and nothing carried over to the next call, so that calls of any
    // length move the particles evenly.
    const int pieces = fixedTimeStep ? std::max(1, Mathf::CeilToInt(total / Time::fixedDeltaTime() - 1e-4f)) : 1;
    // The state is checked for each piece because a step may finish the system, and a finished one
    // must stay Stopped rather than become Paused below.
    for (int i = 0; i < pieces && total > 0 && s->state_ == State::Playing; ++i)
      s->Step(total / static_cast<float>(pieces));
    if (s->state_ == State::Playing) s->state_ = State::Paused;
  }
}

// ---- reading and writing particles ----

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

// A negative count means all of `in`. The limit of maxParticles is applied before dead particles
// are skipped, so fewer than n may be stored.
void ParticleSystem::SetParticles(std::span<const Particle> in, int count) {
  size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<size_t>(count));
  n = std::min(n, static_cast<size_t>(std::max(main.maxParticles, 0)));
  particles_.clear();
  for (size_t i = 0; i < n; ++i)
    if (in[i].remainingLifetime > 0) particles_.push_back(in[i]);
}

// ---- texture sheet ----

int ParticleSystem::TextureSheetFrame(const Particle& p) const {
  const TextureSheetAnimationModule& sheet = textureSheetAnimation;
  if (!sheet.enabled) return 0;
  const int tilesX = std::max(sheet.numTilesX, 1), tilesY = std::max(sheet.numTilesY, 1);
  const int frames = sheet.frameCount();
  float progress = sheet.frameOverTime.Evaluate(p.normalizedAge(), SeedRandom(p.randomSeed, detail::kPickFrame));
  // With cycleCount 2, a progress of 0.75 becomes 1.5 and wraps to 0.5, which is frame 6 of 12.
  progress = Mathf::Repeat(progress * static_cast<float>(std::max(sheet.cycleCount, 1)), 1);
  int frame = Mathf::FloorToInt(progress * static_cast<float>(frames)) +
              Mathf::FloorToInt(sheet.startFrame.Evaluate(0, SeedRandom(p.randomSeed, detail::kPickStartFrame)));
  // C++ remainders keep the sign, so a negative start frame needs the second step: -1 of 12
  // becomes 11.
  frame = ((frame % frames) + frames) % frames;
  if (sheet.animation == ParticleSystemAnimationType::SingleRow) {
    int row = sheet.rowMode == ParticleSystemAnimationRowMode::Random
                  ? std::min(tilesY - 1,
                             Mathf::FloorToInt(SeedRandom(p.randomSeed, detail::kPickRow) * static_cast<float>(tilesY)))
                  : Mathf::Clamp(sheet.rowIndex, 0, tilesY - 1);
    // Turns a column into a tile of the whole sheet: with 4 tiles across, frame 1 of row 2 is tile
    // 9.
    frame += row * tilesX;
  }
  return frame;
}

Rect ParticleSystem::TextureSheetRect(int frame) const {
  const int tilesX = std::max(textureSheetAnimation.numTilesX, 1),
            tilesY = std::max(textureSheetAnimation.numTilesY, 1);
  const float w = 1.0f / static_cast<float>(tilesX), h = 1.0f / static_cast<float>(tilesY);
  const int column = frame % tilesX, row = frame / tilesX;
  // Tiles count from the top while y grows upwards, hence the subtraction from 1. On a sheet of 4
  // by 2, frame 5 is column 1 of row 1 and gives x 0.25, y 0, width 0.25, height 0.5.
  return Rect(w * static_cast<float>(column), 1 - h * static_cast<float>(row + 1), w, h);
}

// ---- spaces ----

Matrix4x4 ParticleSystem::EmitterPose() const {
  if (auto* r = GetComponent<ParticleSystemRenderer>()) return r->drawMatrix();
  return transform().localToWorldMatrix();
}

Matrix4x4 ParticleSystem::SimulationToWorld(const Matrix4x4& pose) const {
  switch (main.scalingMode) {
    case ParticleSystemScalingMode::Hierarchy:
      return pose;
    case ParticleSystemScalingMode::Local:
      return Matrix4x4::TRS(pose.GetPosition(), transform().rotation(), transform().localScale());
    case ParticleSystemScalingMode::Shape:
      break;
  }
  // Unit scale, because in Shape mode EmitOne has already multiplied the birth position by the
  // object's scale.
  return Matrix4x4::TRS(pose.GetPosition(), transform().rotation(), Vector3::one());
}

float ParticleSystem::SizeScale() const {
  Vector3 s;
  switch (main.scalingMode) {
    case ParticleSystemScalingMode::Hierarchy:
      s = transform().lossyScale();
      break;
    case ParticleSystemScalingMode::Local:
      s = transform().localScale();
      break;
    case ParticleSystemScalingMode::Shape:
      return 1;
  }
  // Absolute values keep a mirrored object from giving negative sizes: a scale of 2 and -4 yields
  // 3. Depth is ignored.
  return (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
}

void ParticleSystem::OnEnable() {
  Enabled().Add(this);
  // A system that was disabled while playing or paused keeps its state, so enabling it again
  // carries on instead of starting over.
  if (main.playOnAwake && state_ == State::Stopped) PlayOne();
}

void ParticleSystem::OnDisable() { Enabled().Remove(this); }

void ParticleSystem::OnDestroy() { Enabled().Remove(this); }

void ParticleSystem::StepAll() {
  Enabled().ForEach([](ParticleSystem& s) {
    if (s.state_ != State::Playing) return;
    // A simulationSpeed of 0 or less gives a step that Step ignores, which holds the system still
    // without changing its state.
    const float dt = (s.main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * s.main.simulationSpeed;
    World::Guard(s, [&s, dt] { s.Step(dt); });
  });
}

}  // namespace engine
