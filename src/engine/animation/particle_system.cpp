#include "engine/animation/particle_system.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/animation/particle_system_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {

std::vector<ParticleSystem*>& Enabled() {
  static std::vector<ParticleSystem*> enabled;
  return enabled;
}

/// What each particle's own random pick is for: one number per particle and purpose.
enum Salt : uint32_t {
  kColour = 1,
  kSize,
  kRotation,
  kVelocity,
  kForce = kVelocity + 3,
  kFrame = kForce + 3,
  kStartFrame,
  kRow,
  kLimit,
  kGravity
};

float SeedRandom(uint32_t seed, uint32_t salt) {
  uint32_t x = seed ^ (salt * 0x9E3779B9u);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

/// Rate emission owes a particle from this close to a whole one.
constexpr float kOwedSlack = 1e-4f;
/// The shortest loop that still ends: a duration of zero would never move on.
constexpr float kMinDuration = 0.01f;

Vector3 Evaluate3(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z, float t, uint32_t seed,
                  uint32_t salt) {
  return {x.Evaluate(t, SeedRandom(seed, salt)), y.Evaluate(t, SeedRandom(seed, salt + 1)),
          z.Evaluate(t, SeedRandom(seed, salt + 2))};
}

/// A point and a direction of the shape, in the shape's own space.
void SampleShape(const ShapeModule& shape, RandomStream& random, Vector3& position, Vector3& direction) {
  const float radius = std::max(shape.radius, 0.0f);
  const float thickness = Mathf::Clamp01(shape.radiusThickness);
  const float arc = Mathf::Clamp(shape.arc, 0.0f, 360.0f) * Mathf::Deg2Rad;
  switch (shape.shapeType) {
    case ParticleSystemShapeType::Sphere:
    case ParticleSystemShapeType::Hemisphere: {
      direction = random.onUnitSphere();
      if (shape.shapeType == ParticleSystemShapeType::Hemisphere) direction.z = std::fabs(direction.z);
      const float inner = 1 - thickness;
      position = direction * (radius * std::cbrt(Mathf::LerpUnclamped(inner * inner * inner, 1, random.value())));
      break;
    }
    case ParticleSystemShapeType::Circle:
    case ParticleSystemShapeType::Cone: {
      const float angle = random.value() * arc;
      const float inner = 1 - thickness;
      const float reach = std::sqrt(Mathf::LerpUnclamped(inner * inner, 1, random.value()));
      const Vector3 out(std::cos(angle), std::sin(angle), 0);
      position = out * (radius * reach);
      if (shape.shapeType == ParticleSystemShapeType::Circle) {
        direction = out;
      } else {
        // Particles leave the base tilted away from the axis by as much of the cone's angle as they lie out of
        // its radius, so that the spray fills the cone.
        const float tilt =
            Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad * (radius > 0 ? reach : std::sqrt(random.value()));
        direction = Vector3(out.x * std::sin(tilt), out.y * std::sin(tilt), std::cos(tilt));
      }
      break;
    }
    case ParticleSystemShapeType::Box:
      position = Vector3(random.value() - 0.5f, random.value() - 0.5f, random.value() - 0.5f);
      direction = Vector3::forward();
      break;
    case ParticleSystemShapeType::Edge:
      position = Vector3(Mathf::LerpUnclamped(-radius, radius, random.value()), 0, 0);
      direction = Vector3::up();
      break;
  }
}

}  // namespace

// ---- particles ----

float Particle::normalizedAge() const {
  if (!(startLifetime > 0)) return 1;
  return Mathf::Clamp01(1 - remainingLifetime / startLifetime);
}

Color32 Particle::GetCurrentColor(const ParticleSystem& system) const {
  Color colour = startColor;
  if (system.colorOverLifetime.enabled)
    colour = colour * system.colorOverLifetime.color.Evaluate(normalizedAge(), SeedRandom(randomSeed, kColour));
  return colour;
}

float Particle::GetCurrentSize(const ParticleSystem& system) const {
  const SizeOverLifetimeModule& m = system.sizeOverLifetime;
  return m.enabled ? startSize * m.size.Evaluate(normalizedAge(), SeedRandom(randomSeed, kSize)) : startSize;
}

Vector3 Particle::GetCurrentSize3D(const ParticleSystem& system) const {
  const SizeOverLifetimeModule& m = system.sizeOverLifetime;
  if (!m.enabled) return startSize3D;
  const float t = normalizedAge(), r = SeedRandom(randomSeed, kSize);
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
  seeded_ = true;
  Restart();
  state_ = State::Playing;
  if (main.prewarm && main.looping) {
    const float total = std::max(main.duration, kMinDuration);
    const int pieces = std::max(1, Mathf::CeilToInt(total / Time::fixedDeltaTime() - 1e-4f));
    for (int i = 0; i < pieces; ++i) Step(total / static_cast<float>(pieces));
  }
}

void ParticleSystem::Restart() {
  particles_.clear();
  random_.Seed(seed_);
  time_ = 0;
  emitCarry_ = 0;
  loopStart_ = true;
  emitting_ = true;
  hasLastEmitter_ = false;
  rateLerp_ = random_.value();
  delay_ = std::max(0.0f, main.startDelay.Evaluate(0, random_.value()));
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* s : Family(withChildren)) s->StopOne(behavior);
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
  if (state_ == State::Stopped) return;
  emitting_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
  if (particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
  if (state_ == State::Stopped) return;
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

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren)) s->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  for (ParticleSystem* s : const_cast<ParticleSystem*>(this)->Family(withChildren))
    if (s->state_ != State::Stopped && (s->emitting_ || !s->particles_.empty())) return true;
  return false;
}

void ParticleSystem::SetTime(float seconds) { time_ = Mathf::Clamp(seconds, 0.0f, std::max(main.duration, 0.0f)); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne(0, 1, nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
  for (int i = 0; i < count; ++i) EmitOne(0, 1, &params);
}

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
  float progress = sheet.frameOverTime.Evaluate(p.normalizedAge(), SeedRandom(p.randomSeed, kFrame));
  progress = Mathf::Repeat(progress * static_cast<float>(std::max(sheet.cycleCount, 1)), 1);
  int frame = Mathf::FloorToInt(progress * static_cast<float>(frames)) +
              Mathf::FloorToInt(sheet.startFrame.Evaluate(0, SeedRandom(p.randomSeed, kStartFrame)));
  frame = ((frame % frames) + frames) % frames;
  if (sheet.animation == ParticleSystemAnimationType::SingleRow) {
    int row = sheet.rowMode == ParticleSystemAnimationRowMode::Random
                  ? std::min(tilesY - 1, Mathf::FloorToInt(SeedRandom(p.randomSeed, kRow) * static_cast<float>(tilesY)))
                  : Mathf::Clamp(sheet.rowIndex, 0, tilesY - 1);
    frame += row * tilesX;
  }
  return frame;
}

Rect ParticleSystem::TextureSheetRect(int frame) const {
  const int tilesX = std::max(textureSheetAnimation.numTilesX, 1),
            tilesY = std::max(textureSheetAnimation.numTilesY, 1);
  const float w = 1.0f / static_cast<float>(tilesX), h = 1.0f / static_cast<float>(tilesY);
  const int column = frame % tilesX, row = frame / tilesX;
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
  return (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
}

// ---- stepping ----

void ParticleSystem::UpdateParticle(Particle& p, float seconds) const {
  p.remainingLifetime -= seconds;
  if (p.remainingLifetime <= 0) return;
  const float life = p.normalizedAge();
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Quaternion toWorld = transform().rotation();
  // Brings a vector given in `space` into the simulation space.
  auto into = [&](Vector3 v, ParticleSystemSimulationSpace space) {
    if (space == main.simulationSpace) return v;
    return world ? toWorld * v : Quaternion::Inverse(toWorld) * v;
  };
  const float g = main.gravityModifier.Evaluate(Normalized(), SeedRandom(p.randomSeed, kGravity));
  if (g != 0) p.velocity += into(Vector3(0, -kGravity * g, 0), ParticleSystemSimulationSpace::World) * seconds;
  if (forceOverLifetime.enabled) {
    const ForceOverLifetimeModule& f = forceOverLifetime;
    p.velocity += into(Evaluate3(f.x, f.y, f.z, life, p.randomSeed, kForce), f.space) * seconds;
  }
  if (limitVelocityOverLifetime.enabled) {
    const float limit = limitVelocityOverLifetime.limit.Evaluate(life, SeedRandom(p.randomSeed, kLimit));
    const float speed = p.velocity.magnitude();
    if (speed > limit && speed > 0) {
      const float keep = std::pow(1 - Mathf::Clamp01(limitVelocityOverLifetime.dampen), seconds * 30);
      p.velocity = p.velocity * ((limit + (speed - limit) * keep) / speed);
    }
  }
  Vector3 motion = p.velocity;
  if (velocityOverLifetime.enabled) {
    const VelocityOverLifetimeModule& v = velocityOverLifetime;
    motion = motion * v.speedModifier + into(Evaluate3(v.x, v.y, v.z, life, p.randomSeed, kVelocity), v.space);
  }
  p.position += motion * seconds;
  float spin = p.angularVelocity;
  if (rotationOverLifetime.enabled) spin += rotationOverLifetime.z.Evaluate(life, SeedRandom(p.randomSeed, kRotation));
  p.rotation += spin * seconds;
}

void ParticleSystem::EmitOne(float age, float along, const EmitParams* params) {
  if (particles_.size() >= static_cast<size_t>(std::max(main.maxParticles, 0))) return;
  const float u = Normalized();
  Particle p;
  p.randomSeed = params && params->randomSeed ? *params->randomSeed : random_.NextUInt();
  const bool given = params && params->position;
  Vector3 position, direction = Vector3::forward();
  if (shape.enabled && (!given || params->applyShapeToPosition)) {
    SampleShape(shape, random_, position, direction);
    const Quaternion turn = Quaternion::Euler(shape.rotation);
    position = turn * Vector3::Scale(position, shape.scale) + shape.position;
    direction = turn * direction;
  }
  if (shape.enabled && shape.randomDirectionAmount > 0) {
    const float a = Mathf::Clamp01(shape.randomDirectionAmount);
    Vector3 mixed = direction * (1 - a) + random_.onUnitSphere() * a;
    direction = mixed.sqrMagnitude() > 0 ? mixed.normalized() : direction;
  }
  if (main.scalingMode == ParticleSystemScalingMode::Shape)
    position = Vector3::Scale(position, transform().lossyScale());
  const float speed = main.startSpeed.Evaluate(u, random_.value());
  Vector3 velocity = direction * speed;
  if (main.simulationSpace == ParticleSystemSimulationSpace::World && !given) {
    // Born along the way the emitter went during the step, so that a moving emitter leaves an even trail.
    const Vector3 path = Vector3::LerpUnclamped(lastEmitter_, stepEmitter_, along) - stepEmitter_;
    position = SimulationToWorld(EmitterPose()).MultiplyPoint3x4(position) + path;
    velocity = transform().rotation() * velocity;
  }
  if (given) position = params->applyShapeToPosition ? *params->position + position : *params->position;
  p.position = position;
  p.velocity = params && params->velocity ? *params->velocity : velocity;
  const float lifetime =
      params && params->startLifetime ? *params->startLifetime : main.startLifetime.Evaluate(u, random_.value());
  p.startLifetime = p.remainingLifetime = lifetime;
  const float sizeLerp = random_.value();
  if (params && params->startSize3D) {
    p.startSize3D = *params->startSize3D;
  } else if (params && params->startSize) {
    p.startSize3D = Vector3(*params->startSize, *params->startSize, *params->startSize);
  } else {
    const float x = main.startSize.Evaluate(u, sizeLerp);
    p.startSize3D = main.startSize3D
                        ? Vector3(x, main.startSizeY.Evaluate(u, sizeLerp), main.startSizeZ.Evaluate(u, sizeLerp))
                        : Vector3(x, x, x);
  }
  p.startSize = p.startSize3D.x;
  const float rotation = main.startRotation.Evaluate(u, random_.value());
  p.rotation = params && params->rotation ? *params->rotation : rotation;
  p.angularVelocity = params && params->angularVelocity ? *params->angularVelocity : 0.0f;
  const Color colour = main.startColor.Evaluate(u, random_.value());
  p.startColor = params && params->startColor ? *params->startColor : Color32(colour);
  if (!(lifetime > 0)) return;
  UpdateParticle(p, age);
  if (p.remainingLifetime > 0) particles_.push_back(p);
}

void ParticleSystem::EmitOver(float seconds, float stepLength) {
  const float dur = std::max(main.duration, kMinDuration);
  const float startOffset = stepLength - seconds;
  float done = 0;
  // A first pass even when no time is left, so that a loop's start is not missed when a delay ends with the step.
  for (bool first = true; emitting_ && (done < seconds || first); first = false) {
    const float t0 = std::min(time_, dur);
    const bool reachesEnd = seconds - done >= dur - t0;
    const float span = reachesEnd ? dur - t0 : seconds - done;
    const float t1 = reachesEnd ? dur : t0 + span;
    const float stepAt = startOffset + done;
    auto birth = [&](float t) {
      const float into = stepAt + (t - t0);
      EmitOne(std::max(0.0f, stepLength - into), stepLength > 0 ? into / stepLength : 1.0f, nullptr);
    };
    if (emission.enabled) {
      const float rate = std::max(0.0f, emission.rateOverTime.Evaluate((t0 + span * 0.5f) / dur, rateLerp_));
      if (rate > 0 && span > 0) {
        const float before = emitCarry_;
        const float after = before + rate * span;
        // A hair short of a whole particle counts as one, so that sums of float steps do not lose it.
        const int owed = Mathf::FloorToInt(after + kOwedSlack);
        for (int k = 1; k <= owed; ++k) birth(t0 + (static_cast<float>(k) - before) / rate);
        emitCarry_ = after - static_cast<float>(owed);
      }
      for (const ParticleBurst& b : emission.bursts) {
        const int cycles = b.cycleCount <= 0 ? INT_MAX : b.cycleCount;
        const float interval = std::max(b.repeatInterval, kMinDuration);
        for (int c = 0; c < cycles; ++c) {
          const float tb = b.time + static_cast<float>(c) * interval;
          if (tb >= dur || tb > t1) break;
          if (!(tb > t0 || (loopStart_ && tb >= t0))) continue;
          if (b.probability < 1 && random_.value() >= b.probability) continue;
          const int count = Mathf::RoundToInt(b.count.Evaluate(tb / dur, random_.value()));
          for (int i = 0; i < count; ++i) birth(tb);
        }
      }
    }
    loopStart_ = false;
    time_ = t1;
    done += span;
    if (reachesEnd) {
      if (main.looping) {
        time_ = 0;
        loopStart_ = true;
        rateLerp_ = random_.value();
      } else {
        time_ = main.duration;
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::Step(float seconds) {
  if (state_ == State::Stopped || !(seconds > 0) || !std::isfinite(seconds)) return;
  stepEmitter_ = EmitterPose().GetPosition();
  if (!hasLastEmitter_) lastEmitter_ = stepEmitter_;
  for (Particle& p : particles_) UpdateParticle(p, seconds);
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
  float left = seconds;
  if (delay_ > 0) {
    const float waited = std::min(delay_, left);
    delay_ -= waited;
    left -= waited;
  }
  if (emitting_ && delay_ <= 0 && (left > 0 || loopStart_)) EmitOver(left, seconds);
  lastEmitter_ = stepEmitter_;
  hasLastEmitter_ = true;
  if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::OnEnable() {
  Enabled().push_back(this);
  if (main.playOnAwake && state_ == State::Stopped) PlayOne();
}

void ParticleSystem::OnDisable() { std::erase(Enabled(), this); }

void ParticleSystem::OnDestroy() { std::erase(Enabled(), this); }

void ParticleSystem::StepAll() {
  std::vector<Ref<ParticleSystem>> systems(Enabled().begin(), Enabled().end());
  for (const Ref<ParticleSystem>& ref : systems) {
    ParticleSystem* s = ref.Get();
    if (!s || s->state_ != State::Playing) continue;
    const float dt =
        (s->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * s->main.simulationSpeed;
    World::Guard(*s, [s, dt] { s->Step(dt); });
  }
}

}  // namespace engine
