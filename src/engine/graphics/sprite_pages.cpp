#include "engine/graphics/sprite_pages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int kSmallestPageSide = 512;
// A picture wider or taller than this share of a page keeps a texture of its own: it would leave too little room.
constexpr int kLargestShare = 2;

bool Shareable(const TextureSettings& s) {
  return s.linear && !s.mipmaps && !s.repeat && !s.keepPixels && !s.alphaOnly;
}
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
      std::count_if(pages_.begin(), pages_.end(), [](const std::weak_ptr<Page>& p) { return !p.expired(); }));
}

std::shared_ptr<Texture2D> SpritePages::Place(const Image& picture, const TextureSettings& settings, float scale,
                                              PixelRect& placed) {
  if (picture.empty() || !Shareable(settings)) return nullptr;
  const int side = PageSide(scale);
  const int limit = side / kLargestShare - 2 * kPadding;
  if (picture.width() > limit || picture.height() > limit) return nullptr;
  std::erase_if(pages_, [](const std::weak_ptr<Page>& p) { return p.expired(); });

  const int cellW = picture.width() + 2 * kPadding, cellH = picture.height() + 2 * kPadding;
  std::shared_ptr<Page> page;
  PixelRect cell;
  for (const std::weak_ptr<Page>& weak : pages_) {
    std::shared_ptr<Page> candidate = weak.lock();
    if (candidate->packer.pageSize().x != side) continue;  // made for another scale
    // The smallest place given back that takes the picture, else new room on the page.
    auto best = candidate->freed.end();
    for (auto it = candidate->freed.begin(); it != candidate->freed.end(); ++it) {
      if (it->width >= cellW && it->height >= cellH &&
          (best == candidate->freed.end() || it->width * it->height < best->width * best->height))
        best = it;
    }
    if (best != candidate->freed.end()) {
      cell = {best->x, best->y, cellW, cellH};
      candidate->freed.erase(best);
      page = std::move(candidate);
      break;
    }
    if (AtlasPlacement at = candidate->packer.AddWithin(picture.width(), picture.height()); at.page >= 0) {
      cell = {at.rect.x - kPadding, at.rect.y - kPadding, cellW, cellH};
      page = std::move(candidate);
      break;
    }
  }
  if (!page) {
    page = std::make_shared<Page>(
        Page{std::make_shared<Texture2D>(side, side, settings), AtlasPacker({side, side}, kPadding), {}});
    page->texture->SetName(fmt::format("Sprite page {}", made_++));
    pages_.push_back(page);
    const AtlasPlacement at = page->packer.Add(picture.width(), picture.height());
    cell = {at.rect.x - kPadding, at.rect.y - kPadding, cellW, cellH};
  }
  page->texture->Update(ExtrudedCopy(picture, kPadding), cell.x, cell.y);
  placed = {cell.x + kPadding, cell.y + kPadding, picture.width(), picture.height()};
  Texture2D* texture = page->texture.get();
  return std::shared_ptr<Texture2D>(texture,
                                    [page = std::move(page), cell](Texture2D*) { page->freed.push_back(cell); });
}

}  // namespace engine
