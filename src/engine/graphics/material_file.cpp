/*
 * Builds a material from a parsed file in two stages. The shader is settled first, and failing
 * there ends the load with null; after that each bad entry is reported through the context and
 * skipped, so the remaining uniforms are still applied.
 */
#include "engine/graphics/material_file.h"

#include "engine/animation/asset_file_context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"

namespace engine {

std::unique_ptr<Material> LoadMaterialFile(AssetFile& file) {
  DataNode root = detail::ParseObjectFile(file, "material");
  if (root.IsMissing()) return nullptr;
  DataNode shaderName = root["shader"];
  if (!shaderName.IsString()) {
    file.error = "a material needs the \"shader\" it draws with";
    return nullptr;
  }
  std::shared_ptr<Shader> shader = Shader::Find(shaderName.AsString());
  if (shader == nullptr) {
    file.error = "there is no shader called '" + shaderName.AsString() + "'";
    return nullptr;
  }
  auto material = std::make_unique<Material>(std::move(shader));
  detail::AssetFileContext context(file);
  for (const std::string& key : root.Keys()) {
    DataNode section = root[key];
    // Already used above to create the material.
    if (key == "shader") continue;
    if (key != "textures" && key != "floats" && key != "colors") {
      context.Error(section, "unknown material setting '" + key + "' (known: shader, textures, floats, colors)");
      continue;
    }
    // Checked before the loop below, which walks the section's keys as uniform names.
    if (!section.IsObject()) {
      context.Error(section, "'" + key + "' holds uniform names and their values");
      continue;
    }
    // Names aren't compared with the shader's uniforms; each is stored as written.
    for (const std::string& name : section.Keys()) {
      DataNode v = section[name];
      if (key == "floats") {
        if (v.IsNumber())
          material->SetFloat(name, v.AsFloat());
        else
          context.Error(v, "a float uniform takes a number");
      } else if (key == "colors") {
        Color colour;
        if (FieldCodec<Color>::Read(v, colour, context))
          material->SetColor(name, colour);
        else
          context.Error(v, "a colour uniform takes \"#rrggbb\" or [r, g, b, a]");
      } else if (!v.IsString()) {
        // Only "textures" reaches this branch, as the section check let just three keys through.
        // If the load below gives no Texture2D, the name stays unset and the shader's default
        // texture, if it has one, is used.
        context.Error(v, "a texture uniform takes a texture's content key");
      } else if (auto* texture = dynamic_cast<Texture2D*>(context.LoadAsset(v, v.AsString(), typeid(Texture2D)))) {
        // The asset database owns the texture and keeps it while this material is loaded.
        material->SetTexture(name, std::shared_ptr<Texture2D>(std::shared_ptr<void>(), texture));
      }
    }
  }
  // Reached even when entries were reported, so a non-null result may lack some of the file's
  // values.
  return material;
}

}  // namespace engine
