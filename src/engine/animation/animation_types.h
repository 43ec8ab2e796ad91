#pragma once

namespace engine {

/// Makes the animation components known to scene files, clips (".anim") and controllers (".controller") known to
/// the asset loaders, and steps animators, particle systems and trails in the frame's animation phase (installed
/// once).
void RegisterAnimationTypes();

}  // namespace engine
