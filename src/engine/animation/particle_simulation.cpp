// How a particle system moves its particles and gives birth to new ones.
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/animation/particle_random.h"
#include "engine/animation/particle_system.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

using detail::SeedRandom;
/// Rate emission owes a particle from this close to a whole one.
constexpr float kOwedSlack = 1e-4f;

// Uses three salts in a row, one per axis, which is why Salt leaves a gap of 3 after kPickVelocity
// and kPickForce. A new salt placed inside such a gap would tie its pick to an axis.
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
      // The cube root spreads births evenly through the volume instead of crowding the centre.
      // With a thickness of 0.5 the draw runs from 0.125 to 1 and the distance from 0.5 to 1
      // radius; with 0 it stays on the surface.
      position = direction * (radius * std::cbrt(Mathf::LerpUnclamped(inner * inner * inner, 1, random.value())));
      break;
    }
    case ParticleSystemShapeType::Circle:
    case ParticleSystemShapeType::Cone: {
      const float angle = random.value() * arc;
      const float inner = 1 - thickness;
      // The square root does for a disc's area what the cube root does for a ball: with full
      // thickness, a draw of 0.25 lands at half the radius.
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
        // At reach 0.5 and an angle of 25 the tilt is 12.5 degrees. With a radius of 0 a fresh
        // draw replaces reach, so radiusThickness does not narrow the spray of a point-sized base.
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

// ---- stepping ----

void ParticleSystem::UpdateParticle(Particle& p, float seconds) const {
  // Ageing comes first, so a particle that dies in this step is left unmoved; the caller has to
  // drop it.
  p.remainingLifetime -= seconds;
  if (p.remainingLifetime <= 0) return;
  const float life = p.normalizedAge();
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Quaternion toWorld = transform().rotation();
  // Brings a vector given in `space` into the simulation space.
  auto into = [&](Vector3 v, ParticleSystemSimulationSpace space) {
    if (space == main.simulationSpace) return v;
    // Rotation alone is applied, so the object's scale does not change forces or velocities.
    return world ? toWorld * v : Quaternion::Inverse(toWorld) * v;
  };
  // Gravity follows the system's own progress, Normalized(), not the particle's age as the other
  // modules do.
  const float g = main.gravityModifier.Evaluate(Normalized(), SeedRandom(p.randomSeed, detail::kPickGravity));
  if (g != 0) p.velocity += into(Vector3(0, -kGravity * g, 0), ParticleSystemSimulationSpace::World) * seconds;
  if (forceOverLifetime.enabled) {
    const ForceOverLifetimeModule& f = forceOverLifetime;
    p.velocity += into(Evaluate3(f.x, f.y, f.z, life, p.randomSeed, detail::kPickForce), f.space) * seconds;
  }
  if (limitVelocityOverLifetime.enabled) {
    const float limit = limitVelocityOverLifetime.limit.Evaluate(life, SeedRandom(p.randomSeed, detail::kPickLimit));
    const float speed = p.velocity.magnitude();
    if (speed > limit && speed > 0) {
      // Raising to seconds * 30 makes the damping independent of step length: two steps of 1/60
      // keep as much as one of 1/30. With limit 1, speed 3 and dampen 0.5, a step of 1/30 keeps
      // half the excess and leaves speed 2.
      const float keep = std::pow(1 - Mathf::Clamp01(limitVelocityOverLifetime.dampen), seconds * 30);
      p.velocity = p.velocity * ((limit + (speed - limit) * keep) / speed);
    }
  }
  // A copy, because the module's velocity is a function of age and must not pile up in p.velocity
  // from step to step.
  Vector3 motion = p.velocity;
  if (velocityOverLifetime.enabled) {
    const VelocityOverLifetimeModule& v = velocityOverLifetime;
    motion =
        motion * v.speedModifier + into(Evaluate3(v.x, v.y, v.z, life, p.randomSeed, detail::kPickVelocity), v.space);
  }
  p.position += motion * seconds;
  float spin = p.angularVelocity;
  if (rotationOverLifetime.enabled)
    spin += rotationOverLifetime.z.Evaluate(life, SeedRandom(p.randomSeed, detail::kPickRotation));
  p.rotation += spin * seconds;
}

// `age` is how many seconds the particle has already lived when the step ends, and `along` is
// where in the step it was born, from 0 at the start to 1 at the end.
void ParticleSystem::EmitOne(float age, float along, const EmitParams* params) {
  // A full system drops the birth before any random number is drawn.
  if (particles_.size() >= static_cast<size_t>(std::max(main.maxParticles, 0))) return;
  const float u = Normalized();
  Particle p;
  p.randomSeed = params && params->randomSeed ? *params->randomSeed : random_.NextUInt();
  const bool given = params && params->position;
  Vector3 position, direction = Vector3::forward();
  if (shape.enabled && (!given || params->applyShapeToPosition)) {
    SampleShape(shape, random_, position, direction);
    const Quaternion turn = Quaternion::Euler(shape.rotation);
    // Scale, then turn, then offset: the scale acts along the shape's own axes and the offset is
    // not turned.
    position = turn * Vector3::Scale(position, shape.scale) + shape.position;
    direction = turn * direction;
  }
  if (shape.enabled && shape.randomDirectionAmount > 0) {
    const float a = Mathf::Clamp01(shape.randomDirectionAmount);
    Vector3 mixed = direction * (1 - a) + random_.onUnitSphere() * a;
    // Opposite directions mixed half and half cancel to zero length, which cannot be normalized;
    // the shape's direction then stands.
    direction = mixed.sqrMagnitude() > 0 ? mixed.normalized() : direction;
  }
  if (main.scalingMode == ParticleSystemScalingMode::Shape)
    position = Vector3::Scale(position, transform().lossyScale());
  const float speed = main.startSpeed.Evaluate(u, random_.value());
  Vector3 velocity = direction * speed;
  if (main.simulationSpace == ParticleSystemSimulationSpace::World && !given) {
    // Born along the way the emitter went during the step, so that a moving emitter leaves an even trail.
    const Vector3 path = Vector3::LerpUnclamped(lastEmitter_, stepEmitter_, along) - stepEmitter_;
    // The pose belongs to the end of the step and `path` leads back from there. For an emitter
    // that went from x = 0 to x = 1, a birth at along 0.25 is shifted by -0.75.
    position = SimulationToWorld(EmitterPose()).MultiplyPoint3x4(position) + path;
    velocity = transform().rotation() * velocity;
  }
  if (given) position = params->applyShapeToPosition ? *params->position + position : *params->position;
  p.position = position;
  p.velocity = params && params->velocity ? *params->velocity : velocity;
  const float lifetime =
      params && params->startLifetime ? *params->startLifetime : main.startLifetime.Evaluate(u, random_.value());
  p.startLifetime = p.remainingLifetime = lifetime;
  // One draw serves all three axes, so a particle's random sizes sit at the same point between
  // their ends.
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
  // Written as a negation so that a NaN lifetime is refused too.
  if (!(lifetime > 0)) return;
  // Brings the newborn up to the end of the step. An age of 0 changes nothing, and one that would
  // already have died is not stored.
  UpdateParticle(p, age);
  if (p.remainingLifetime > 0) particles_.push_back(p);
}

// `seconds` is the part of the step left after the start delay. For a step of 0.1 with 0.03 of
// delay it is 0.07, and births are offset by 0.03.
void ParticleSystem::EmitOver(float seconds, float stepLength) {
  const float dur = std::max(main.duration, detail::kMinParticleLoop);
  const float startOffset = stepLength - seconds;
  float done = 0;
  // A first pass even when no time is left, so that a loop's start is not missed when a delay ends with the step.
  for (bool first = true; emitting_ && (done < seconds || first); first = false) {
    const float t0 = std::min(time_, dur);
    // Time is cut into slices at the loop's end: with a duration of 5, time_ at 4.9 and 0.3
    // seconds to go, one slice covers 0.1 and the next 0.2 from the new start.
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
        // With rate 10, a span of 0.25 and 0.6 carried in, 3.1 are owed: births fall 0.04, 0.14
        // and 0.24 after t0, and 0.1 is carried on. The slack can make the carry slightly
        // negative, which the next slice makes up.
        for (int k = 1; k <= owed; ++k) birth(t0 + (static_cast<float>(k) - before) / rate);
        emitCarry_ = after - static_cast<float>(owed);
      }
      for (const ParticleBurst& b : emission.bursts) {
        const int cycles = b.cycleCount <= 0 ? INT_MAX : b.cycleCount;
        const float interval = std::max(b.repeatInterval, detail::kMinParticleLoop);
        for (int c = 0; c < cycles; ++c) {
          const float tb = b.time + static_cast<float>(c) * interval;
          if (tb >= dur || tb > t1) break;
          // Slices exclude their start and include their end, so a burst on a boundary fires once.
          // loopStart_ lets in a burst at exactly the loop's start, such as time 0.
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
  // Older particles move before new ones are added, because EmitOne has already advanced the
  // newborns; the other order would move those twice.
  for (Particle& p : particles_) UpdateParticle(p, seconds);
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
  float left = seconds;
  if (delay_ > 0) {
    const float waited = std::min(delay_, left);
    delay_ -= waited;
    left -= waited;
  }
  // A delay that ends exactly with the step leaves no time, yet loopStart_ still lets bursts at
  // time 0 fire.
  if (emitting_ && delay_ <= 0 && (left > 0 || loopStart_)) EmitOver(left, seconds);
  lastEmitter_ = stepEmitter_;
  hasLastEmitter_ = true;
  // Kept last, since Finish may disable or destroy the object.
  if (!emitting_ && particles_.empty()) Finish();
}

}  // namespace engine
