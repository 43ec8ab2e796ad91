/*
 * Stores encoded pictures and turns them into textures in one batch. Add and AddFile only keep the
 * bytes and hand out a sprite, which gets its texture in Build; Build rasterises the entries,
 * packs the results into pages and points the existing sprites at them. Rescale calls Build when
 * the scale has moved far enough. Pictures, packer input and packer output are matched to the
 * entries by index, so their order must stay the same throughout Build.
 */
#include "engine/graphics/sprite_atlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/graphics/atlas_packer.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, SpriteAtlasSettings settings)
    : Asset(std::move(name)), settings_(settings) {}

std::shared_ptr<Sprite> SpriteAtlas::Add(std::string name, std::vector<uint8_t> bytes, std::string path,
                                         const SpriteImportSettings& settings) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  if (it == entries_.end()) {
    // Sprite's constructor is private, so make_shared cannot call it; the atlas can, as a friend.
    // Replacing an entry keeps its Sprite object, which holds the old pixels until the next Build.
    entries_.push_back({name, {}, {}, {}, std::shared_ptr<Sprite>(new Sprite())});
    it = entries_.end() - 1;
  }
  it->path = std::move(path);
  it->bytes = std::move(bytes);
  it->settings = settings;
  it->sprite->SetName(std::move(name));
  return it->sprite;
}

std::shared_ptr<Sprite> SpriteAtlas::AddFile(const std::string& path, const SpriteImportSettings& settings) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Debug::LogError(fmt::format("The atlas '{}' cannot read the picture '{}'", name(), path));
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // "ui/star.big.png" gives "star.big". With no slash, npos + 1 wraps to 0 and the whole path is
  // taken.
  std::string stem = path.substr(path.find_last_of('/') + 1);
  stem = stem.substr(0, stem.rfind('.'));
  return Add(std::move(stem), std::move(bytes), path, settings);
}

void SpriteAtlas::Build(float scale) {
  if (!(scale > 0) || !Mathf::IsFinite(scale)) {
    Debug::LogError(fmt::format("The atlas '{}' cannot be built at a scale of {}; 1 is used", name(), scale));
    scale = 1;
  }
  std::vector<RasterisedPicture> pictures;
  pictures.reserve(entries_.size());
  for (const Entry& e : entries_) pictures.push_back(RasterisePicture(e.bytes, e.path, scale));
  // Pictures too large for a page are left out of the packing and get textures of their own.
  static const Image kLeftOut;
  // Padding lies on both sides: with the default of 2, a picture 2044 wide just fits a page of
  // 2048 and one of 2045 does not.
  const int pad = 2 * std::max(settings_.padding, 0);
  std::vector<const Image*> images;
  for (const RasterisedPicture& p : pictures) {
    bool fits = p.image.width() + pad <= settings_.pageSize.x && p.image.height() + pad <= settings_.pageSize.y;
    images.push_back(fits ? &p.image : &kLeftOut);
  }
  Atlas atlas = BuildAtlas(images, settings_.pageSize, settings_.padding);

  pages_.clear();
  for (size_t i = 0; i < atlas.pages.size(); ++i) {
    auto page = std::make_shared<Texture2D>(std::move(atlas.pages[i]), settings_.texture);
    page->SetName(fmt::format("{} page {}", name(), i));
    pages_.push_back(std::move(page));
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    RasterisedPicture& picture = pictures[i];
    const AtlasEntry& placed = atlas.entries[i];
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    if (picture.image.empty()) {
      // Unreadable (already reported): a transparent pixel keeps the sprite usable.
      texture = std::make_shared<Texture2D>(1, 1);
      rect = Rect(0, 0, 1, 1);
    } else if (placed.page < 0) {
      rect = Rect(0, 0, static_cast<float>(picture.image.width()), static_cast<float>(picture.image.height()));
      texture = std::make_shared<Texture2D>(std::move(picture.image), settings_.texture);
      texture->SetName(fmt::format("{} {}", name(), e.name));
      // Appended behind the atlas pages, so the packer's page numbers still index pages_
      // correctly.
      pages_.push_back(texture);
    } else {
      texture = pages_[static_cast<size_t>(placed.page)];
      rect = Rect(static_cast<float>(placed.pixels.x), static_cast<float>(placed.pixels.y),
                  static_cast<float>(placed.pixels.width), static_cast<float>(placed.pixels.height));
    }
    // Scaling pixels per unit along with the pixels keeps the world size: at a scale of 2, 200
    // pixels at 100 per unit become 400 at 200, still 2 units.
    e.sprite->Set(std::move(texture), rect, e.settings.pivot, e.settings.pixelsPerUnit * picture.scale,
                  e.settings.border * picture.scale);
  }
  scale_ = scale;
}

bool SpriteAtlas::Rescale(float scale) {
  if (scale_ > 0 && scale > 0) {
    // The larger is divided by the smaller, so growing and shrinking count alike. Built at 2 with
    // a tolerance of 1.15, a scale of 2.2 gives 1.1 and is skipped; 1.7 gives about 1.18 and is
    // built.
    float ratio = scale > scale_ ? scale / scale_ : scale_ / scale;
    if (ratio <= settings_.rescaleTolerance) return false;
  }
  Build(scale);
  return true;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.sprite;
  return nullptr;
}

}  // namespace engine
