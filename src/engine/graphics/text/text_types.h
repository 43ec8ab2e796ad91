#pragma once

namespace engine {

/// Makes font files (.ttf, .otf) known to the asset loaders.
void RegisterTextTypes();

}  // namespace engine
