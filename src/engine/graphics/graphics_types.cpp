/*
 * Registers the drawing components and teaches the asset loaders to turn picture, material and
 * mesh files into engine objects. RegisterGraphicsTypes installs one callback per asset type; each
 * runs when a file is loaded, returning the object, or null when nothing could be made. Sprites
 * also pass through ImportSettingsFor, which reads an optional JSON file beside the picture and
 * falls back to defaults setting by setting.
 */
#include "engine/graphics/graphics_types.h"

#include "engine/animation/asset_file_context.h"
#include "engine/assets/asset_loaders.h"
#include "engine/assets/content.h"
#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/material_file.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_import.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text/text_types.h"

namespace engine {

namespace {
std::span<const uint8_t> BytesOf(const AssetFile& file) {
  // A view, not a copy: it is valid only while the file's bytes stay in place.
  return {reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()};
}

// A picture may have import settings beside it: panel.svg has panel.sprite.json, holding
//   { "pixelsPerUnit": 100, "pivot": [0.5, 0], "border": [24, 24, 24, 24], "resolution": 0.25, "readable": true }
// (the border is left, bottom, right, top in design pixels, kept unstretched when sliced; a resolution below 1
// rasterises a soft picture at that share of the screen's scale; a readable picture keeps its pixels in memory, for
// code that reads them).
SpriteImportSettings ImportSettingsFor(const AssetFile& file) {
  SpriteImportSettings settings;
  // With no path on disk there is nowhere to look for a settings file, so the defaults stand.
  if (file.file.empty()) return settings;
  std::filesystem::path sidecar = file.file;
  // The picture's own extension is replaced, so panel.png and panel.svg in one folder share
  // panel.sprite.json.
  sidecar.replace_extension(".sprite.json");
  std::error_code ec;
  // The error-code overload does not throw; a path that cannot be queried counts as having no
  // settings.
  if (!std::filesystem::is_regular_file(sidecar, ec)) return settings;
  std::string error;
  auto doc = Content::ReadDocument(sidecar, error);
  if (!doc) {
    Debug::LogError(error);
    return settings;
  }
  DataNode root = doc->Root();
  // Each setting is checked on its own: a wrong value is logged and leaves that default, while the
  // others still apply.
  for (const std::string& key : root.Keys()) {
    DataNode v = root[key];
    bool ok = true;
    if (key == "pixelsPerUnit") {
      ok = v.IsNumber() && v.AsFloat() > 0;
      if (ok) settings.pixelsPerUnit = v.AsFloat();
    } else if (key == "pivot") {
      ok = v.IsArray() && v.Size() == 2 && v[0].IsNumber() && v[1].IsNumber();
      if (ok) settings.pivot = {v[0].AsFloat(), v[1].AsFloat()};
    } else if (key == "border") {
      ok = v.IsArray() && v.Size() == 4;
      // Stops at the first bad side, so the border is taken whole or not at all.
      for (size_t i = 0; ok && i < 4; ++i) ok = v[i].IsNumber() && v[i].AsFloat() >= 0;
      if (ok) settings.border = {v[0].AsFloat(), v[1].AsFloat(), v[2].AsFloat(), v[3].AsFloat()};
    } else if (key == "resolution") {
      ok = v.IsNumber() && v.AsFloat() > 0 && v.AsFloat() <= 1;
      if (ok) settings.resolution = v.AsFloat();
    } else if (key == "readable") {
      ok = v.IsBool();
      if (ok) settings.texture.keepPixels = v.AsBool();
    } else if (key == "rgb565") {
      // Stores the texture in two bytes a pixel instead of four, with no alpha.
      ok = v.IsBool();
      if (ok) settings.texture.rgb565 = v.AsBool();
    } else {
      Debug::LogError(v.Where() + ": unknown sprite setting '" + key +
                      "' (known: pixelsPerUnit, pivot, border, resolution, readable, rgb565)");
      // Already reported, so the wrong-value message below is skipped.
      continue;
    }
    if (!ok) Debug::LogError(v.Where() + ": wrong value for '" + key + "'");
  }
  return settings;
}
}  // namespace

void RegisterGraphicsTypes() {
  RegisterTypes<Camera, SpriteRenderer, LineRenderer, MeshFilter, MeshRenderer, Light>();
  const std::vector<std::string> pictures{".png", ".svg"};
  AssetLoaders::Register<Sprite>(pictures, [](AssetFile& file) {
    // The pixel scale is read when the file loads, not when the loader is registered.
    auto sprite = ImportPagedSprite(BytesOf(file), file.path, Screen::pixelScale(), ImportSettingsFor(file));
    if (!sprite) file.error = "not a readable picture";
    return sprite;
  });
  AssetLoaders::Register<Texture2D>(pictures, [](AssetFile& file) {
    // No settings file is read here: one beside the picture changes the sprite made from it, not
    // the texture.
    auto texture = ImportTexture(BytesOf(file), file.path, Screen::pixelScale());
    if (!texture) file.error = "not a readable picture";
    return texture;
  });
  AssetLoaders::Register<Material>({".material"}, [](AssetFile& file) { return LoadMaterialFile(file); });
  // { "primitive": "cube" }: one of the built-in shapes.
  AssetLoaders::Register<Mesh>({".mesh"}, [](AssetFile& file) -> std::unique_ptr<Mesh> {
    DataNode root = detail::ParseObjectFile(file, "mesh");
    if (root.IsMissing()) return nullptr;
    PrimitiveType type;
    // PrimitiveNamed fills in `type`, which is uninitialised until then and is used only after
    // this check has passed.
    if (!root["primitive"].IsString() || !Mesh::PrimitiveNamed(root["primitive"].AsString(), type)) {
      file.error = "a mesh names its \"primitive\": cube, sphere or plane";
      return nullptr;
    }
    // Unknown settings are logged but do not stop the mesh from being made.
    for (const std::string& key : root.Keys())
      if (key != "primitive")
        Debug::LogError(root[key].Where() + ": unknown mesh setting '" + key + "' (known: primitive)");
    return Mesh::Primitive(type);
  });
  RegisterTextTypes();
}

}  // namespace engine
