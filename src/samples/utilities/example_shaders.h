#pragma once
// Two sprite shaders of the example scenes, registered by name so that material files and the platform shader
// swap can find them: a glossy one with a light sheen over the top of the picture, and the flat one that a
// weaker platform would draw instead, the picture's shape in its tint alone.
#include <string_view>

namespace samples {

inline constexpr std::string_view kGlossySpriteShader = "Samples/Glossy sprite";
inline constexpr std::string_view kFlatSpriteShader = "Samples/Flat sprite";

/// Registers both shaders; they compile on their first draw.
void RegisterExampleShaders();

}  // namespace samples
