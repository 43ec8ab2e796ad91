#pragma once
// Materials as content: a .material file names a shader registered with Shader::Register and sets its uniforms,
//   { "shader": "UI Effects/Particles", "textures": {"mainTex": "examples/ui/spark"},
//     "floats": {"blockSize": 6}, "colors": {"tint": "#ffd080"} }
// so that scene fields hold it by key ("material": "examples/ui/sparks"). Textures load with the material and stay
// loaded as long as it does.
#include <memory>

namespace engine {

struct AssetFile;
class Material;

std::unique_ptr<Material> LoadMaterialFile(AssetFile& file);

}  // namespace engine
