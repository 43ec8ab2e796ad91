#pragma once
// What the engine tells Box2D's solver while it steps: which pairs the layers let meet, and
// which contacts are ghosts of the seams between neighbouring static colliders.

class b2World;

namespace engine::detail {

/// Hooks the engine's contact filter and seam handling into the world, for its whole life.
void InstallSolverCallbacks(b2World& world);

}  // namespace engine::detail
