#pragma once

namespace engine {

/// Makes the 2D physics components known by name to scene loading.
void RegisterPhysics2DTypes();

}  // namespace engine
