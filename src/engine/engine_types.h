#pragma once

namespace engine {

/// Makes every engine component known to scene files, and every content file type known to the
/// asset loaders. Each folder keeps its own list; this calls them all.
void RegisterEngineTypes();

}  // namespace engine
