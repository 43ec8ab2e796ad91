#include "engine/graphics/graphics_types.h"

#include "engine/assets/asset_loaders.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_import.h"
#include "engine/graphics/sprite_renderer.h"

namespace engine {

namespace {
std::span<const uint8_t> BytesOf(const AssetFile& file) {
  return {reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()};
}
}  // namespace

void RegisterGraphicsTypes() {
  RegisterTypes<Camera, SpriteRenderer, LineRenderer, MeshFilter, MeshRenderer>();
  const std::vector<std::string> pictures{".png", ".svg"};
  AssetLoaders::Register<Sprite>(pictures, [](AssetFile& file) {
    auto sprite = ImportSprite(BytesOf(file), file.path, Screen::pixelScale());
    if (!sprite) file.error = "not a readable picture";
    return sprite;
  });
  AssetLoaders::Register<Texture2D>(pictures, [](AssetFile& file) {
    auto texture = ImportTexture(BytesOf(file), file.path, Screen::pixelScale());
    if (!texture) file.error = "not a readable picture";
    return texture;
  });
}

}  // namespace engine
