#pragma once

namespace engine {

/// Makes the drawing components known to scene files, and picture files (PNG and SVG, rasterised for the window's
/// pixel scale at the time of loading) to the asset loaders as sprites and textures, and font files as fonts.
void RegisterGraphicsTypes();

}  // namespace engine
