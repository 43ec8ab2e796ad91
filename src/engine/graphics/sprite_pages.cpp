#include "engine/graphics/sprite_pages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int kSmallestPageSide = 512;
// A picture wider or taller than this share of a page keeps a texture of its own: it would leave too little room.
constexpr int kLargestShare = 2;

bool Shareable(const TextureSettings& s) { return s.linear && !s.mipmaps && !s.repeat && !s.keepPixels; }
}  // namespace

SpritePages& SpritePages::Shared() {
  static SpritePages pages;
  return pages;
}

int SpritePages::PageSide(float scale) {
  int side = kSmallestPageSide;
  const float wanted = static_cast<float>(kFullPageSide) * (scale > 0 && std::isfinite(scale) ? scale : 1.0f);
  while (side < kFullPageSide && static_cast<float>(side) < wanted) side *= 2;
  return side;
}

int SpritePages::pageCount() const {
  return static_cast<int>(
      std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture.expired(); }));
}

std::shared_ptr<Texture2D> SpritePages::Place(const Image& picture, const TextureSettings& settings, float scale,
                                              PixelRect& placed) {
  if (picture.empty() || !Shareable(settings)) return nullptr;
  const int side = PageSide(scale);
  const int limit = side / kLargestShare - 2 * kPadding;
  if (picture.width() > limit || picture.height() > limit) return nullptr;
  std::erase_if(pages_, [](const Page& p) { return p.texture.expired(); });

  std::shared_ptr<Texture2D> texture;
  AtlasPlacement at;
  for (Page& page : pages_) {
    if (page.packer.pageSize().x != side) continue;  // made for another scale
    at = page.packer.AddWithin(picture.width(), picture.height());
    if (at.page >= 0) {
      texture = page.texture.lock();
      break;
    }
  }
  if (!texture) {
    texture = std::make_shared<Texture2D>(side, side, settings);
    texture->SetName(fmt::format("Sprite page {}", made_++));
    Page& page = pages_.emplace_back(Page{texture, AtlasPacker({side, side}, kPadding)});
    at = page.packer.Add(picture.width(), picture.height());
  }
  texture->Update(ExtrudedCopy(picture, kPadding), at.rect.x - kPadding, at.rect.y - kPadding);
  placed = at.rect;
  return texture;
}

}  // namespace engine
