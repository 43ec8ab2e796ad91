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
  return s.linear && !s.mipmaps && !s.repeat && !s.keepPixels && !s.alphaOnly && !s.rgb565;
}

/// Takes a cell of the given size out of the smallest free place that holds it; what is left of that place stays
/// free, cut across its longer leftover side so that the larger piece is as large as it can be.
bool TakeFreed(std::vector<PixelRect>& freed, int width, int height, PixelRect& cell) {
  auto best = freed.end();
  for (auto it = freed.begin(); it != freed.end(); ++it) {
    if (it->width >= width && it->height >= height &&
        (best == freed.end() || it->width * it->height < best->width * best->height))
      best = it;
  }
  if (best == freed.end()) return false;
  const PixelRect place = *best;
  freed.erase(best);
  cell = {place.x, place.y, width, height};
  const int right = place.width - width, above = place.height - height;
  PixelRect beside, over;
  if (right > above) {
    beside = {place.x + width, place.y, right, place.height};
    over = {place.x, place.y + height, width, above};
  } else {
    beside = {place.x + width, place.y, right, height};
    over = {place.x, place.y + height, place.width, above};
  }
  for (const PixelRect& piece : {beside, over})
    if (piece.width > 0 && piece.height > 0) freed.push_back(piece);
  return true;
}

/// Gives a cell back, joined with every free place it shares a whole edge with, so that the pieces a large place
/// was cut into make it whole again once they are all free.
void GiveBack(std::vector<PixelRect>& freed, PixelRect cell) {
  for (bool joined = true; joined;) {
    joined = false;
    for (auto it = freed.begin(); it != freed.end(); ++it) {
      const PixelRect& f = *it;
      const bool column =
          f.x == cell.x && f.width == cell.width && (f.y + f.height == cell.y || cell.y + cell.height == f.y);
      const bool row =
          f.y == cell.y && f.height == cell.height && (f.x + f.width == cell.x || cell.x + cell.width == f.x);
      if (!column && !row) continue;
      cell = column ? PixelRect{cell.x, std::min(f.y, cell.y), cell.width, f.height + cell.height}
                    : PixelRect{std::min(f.x, cell.x), cell.y, f.width + cell.width, cell.height};
      freed.erase(it);
      joined = true;
      break;
    }
  }
  freed.push_back(cell);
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
  bool scaleHasPage = false;
  for (const std::weak_ptr<Page>& weak : pages_) {
    std::shared_ptr<Page> candidate = weak.lock();
    if (candidate->side != side) continue;  // made for another scale
    scaleHasPage = true;
    // The smallest place given back that takes the picture, else new room on the page.
    if (TakeFreed(candidate->freed, cellW, cellH, cell)) {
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
    // The first page of a scale takes what every scene shares; one opened when it is full mostly holds the
    // pictures that one scene adds and goes with them, and is smaller so that a few of them do not hold a whole
    // page. Half the side still takes the largest picture that a page takes.
    const int made = scaleHasPage ? std::max(kSmallestPageSide, side / 2) : side;
    page = std::make_shared<Page>(
        Page{std::make_shared<Texture2D>(made, made, settings), AtlasPacker({made, made}, kPadding), {}, side});
    page->texture->SetName(fmt::format("Sprite page {}", made_++));
    pages_.push_back(page);
    const AtlasPlacement at = page->packer.Add(picture.width(), picture.height());
    cell = {at.rect.x - kPadding, at.rect.y - kPadding, cellW, cellH};
  }
  page->texture->Update(ExtrudedCopy(picture, kPadding), cell.x, cell.y);
  placed = {cell.x + kPadding, cell.y + kPadding, picture.width(), picture.height()};
  Texture2D* texture = page->texture.get();
  return std::shared_ptr<Texture2D>(texture,
                                    [page = std::move(page), cell](Texture2D*) { GiveBack(page->freed, cell); });
}

}  // namespace engine
