/*
 * Passes settings, steps and ray casts on to the one Simulation3D, which holds all the state.
 */
#include "engine/physics3d/physics.h"

#include "engine/physics3d/simulation_3d.h"

namespace engine {

namespace {
detail::Simulation3D& Sim() { return detail::Simulation3D::Get(); }
}  // namespace

Vector3 Physics::gravity() { return Sim().gravity; }
// Bullet gets the new value at the start of the next step.
void Physics::SetGravity(Vector3 gravity) { Sim().gravity = gravity; }
bool Physics::queriesHitTriggers() { return Sim().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { Sim().queriesHitTriggers = hit; }
bool Physics::autoSimulation() { return Sim().autoSimulation; }
void Physics::SetAutoSimulation(bool automatic) { Sim().autoSimulation = automatic; }

void Physics::ResetSettings() {
  SetGravity({0, -9.81f, 0});
  SetQueriesHitTriggers(true);
  SetAutoSimulation(true);
}

bool Physics::Simulate(float seconds) { return Sim().Step(seconds); }
void Physics::SyncTransforms() { Sim().Sync(); }

// `hit` is written only when the ray meets something; after a miss it keeps its old contents.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  return Sim().Raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  // Null means the caller wants only the yes or no.
  return Sim().Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

}  // namespace engine
