#pragma once
// Many pictures rasterised together for the window's real pixel scale and packed into a few atlas pages, so that
// the sprites of a scene share textures and draw in few calls. Rasterising happens in Build, at load time, never
// in the middle of play; after a window resize, Rescale rasterises again only when the scale changed a lot, and
// keeps the same Sprite objects (and their world sizes), so references to them stay good.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_import.h"

namespace engine {

struct SpriteAtlasSettings {
  Vector2Int pageSize{2048, 2048};
  int padding = 2;  ///< Free pixels around each picture, filled with its edge.
  TextureSettings texture;
  /// Rescale skips a new scale within this ratio of the built one.
  float rescaleTolerance = 1.15f;
};

class SpriteAtlas final : public Asset {
 public:
  explicit SpriteAtlas(std::string name = "Atlas", SpriteAtlasSettings settings = {});

  /// Adds a picture file's content under `name` (the path tells SVG from PNG and names it in messages). The
  /// sprite is made now, without pixels until Build. A name already there is replaced.
  std::shared_ptr<Sprite> Add(std::string name, std::vector<uint8_t> bytes, std::string path,
                              const SpriteImportSettings& settings = {});
  /// Reads a file and adds it under its file name without extension; null (after an error) when it cannot be read.
  std::shared_ptr<Sprite> AddFile(const std::string& path, const SpriteImportSettings& settings = {});

  /// Rasterises every picture at `scale` real pixels per design pixel and packs them into new pages.
  void Build(float scale);
  /// Builds again if `scale` differs from the built one by more than the tolerance, or nothing was built yet.
  /// Returns whether it did; skipping costs a comparison.
  bool Rescale(float scale);
  /// The scale last built at; 0 before the first Build.
  float scale() const { return scale_; }

  /// Null when there is no such sprite.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  int spriteCount() const { return static_cast<int>(entries_.size()); }
  /// The pages of the last build, and textures of their own for pictures too large for a page.
  const std::vector<std::shared_ptr<Texture2D>>& pages() const { return pages_; }

 private:
  struct Entry {
    std::string name;
    std::string path;
    std::vector<uint8_t> bytes;
    SpriteImportSettings settings;
    std::shared_ptr<Sprite> sprite;
  };

  SpriteAtlasSettings settings_;
  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<Texture2D>> pages_;
  float scale_ = 0;
};

}  // namespace engine
