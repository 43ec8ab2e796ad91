/*
 * Ties the font extensions to a loader that copies the file's bytes, builds a font from them and
 * passes on the file's error field.
 */
#include "engine/graphics/text/text_types.h"

#include <cstdint>
#include <vector>

#include "engine/assets/asset_loaders.h"
#include "engine/graphics/text/font.h"

namespace engine {

void RegisterTextTypes() {
  AssetLoaders::Register<Font>({".ttf", ".otf"}, [](AssetFile& file) -> std::unique_ptr<Font> {
    std::vector<uint8_t> bytes(file.bytes.begin(), file.bytes.end());
    return Font::FromMemory(file.path, std::move(bytes), &file.error);
  });
}

}  // namespace engine
