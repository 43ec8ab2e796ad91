#pragma once

namespace engine {

/// Makes the drawing components known by name to scene loading.
void RegisterGraphicsTypes();

}  // namespace engine
