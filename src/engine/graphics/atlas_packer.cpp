/*
 * Packs pictures into fixed-size pages and builds the finished atlas images with their texture
 * coordinates. Each page keeps a skyline: segments from left to right, each telling how far its
 * columns are filled. Place finds the lowest spot on one skyline, Add tries the existing pages
 * before opening another, and AddAll feeds it the largest pictures first. BuildAtlas runs the
 * packer on the sizes alone, creates the pages once their used heights are known, and then copies
 * the pixels.
 */
#include "engine/graphics/atlas_packer.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/core/log.h"

namespace engine {

AtlasPacker::AtlasPacker(Vector2Int pageSize, int padding)
    : pageSize_{std::max(pageSize.x, 1), std::max(pageSize.y, 1)}, padding_(std::max(padding, 0)) {}

// Tries the cell at the start of each segment and keeps the lowest position, the leftmost on a
// tie. On failure the skyline is unchanged. On a page 100 wide with segments (x 0, y 20, width 30)
// and (x 30, y 0, width 70), an 80x10 cell fits just at x 0 and rests at y 20. The skyline becomes
// (0, 30, 80) and (80, 0, 20), and the gap under the cell is not used again.
bool AtlasPacker::Place(std::vector<Segment>& skyline, int width, int height, Vector2Int& at) const {
  int bestY = pageSize_.y + 1, bestX = 0, bestIndex = -1;
  for (size_t i = 0; i < skyline.size(); ++i) {
    int x = skyline[i].x;
    // Segments run left to right, so once one starts too far right, the later ones do too.
    if (x + width > pageSize_.x) break;
    // The cell rests on the highest segment it spans.
    int y = 0;
    for (size_t j = i; j < skyline.size() && skyline[j].x < x + width; ++j) y = std::max(y, skyline[j].y);
    if (y + height <= pageSize_.y && y < bestY) {
      bestY = y;
      bestX = x;
      bestIndex = static_cast<int>(i);
    }
  }
  if (bestIndex < 0) return false;
  at = {bestX, bestY};
  // Replace the covered part of the outline with the cell's top.
  std::vector<Segment> next;
  next.reserve(skyline.size() + 2);
  int right = bestX + width;
  for (const Segment& s : skyline) {
    int end = s.x + s.width;
    if (end <= bestX || s.x >= right) {
      next.push_back(s);
      continue;
    }
    // bestX is where a segment starts, so exactly one covered segment starts there.
    if (s.x == bestX) next.push_back({bestX, bestY + height, width});
    // The last covered segment may reach past the cell; that remainder keeps its old height.
    if (end > right) next.push_back({right, s.y, end - right});
  }
  // Neighbours of one height become one segment.
  skyline.clear();
  for (const Segment& s : next) {
    if (!skyline.empty() && skyline.back().y == s.y && skyline.back().x + skyline.back().width == s.x) {
      skyline.back().width += s.width;
    } else {
      skyline.push_back(s);
    }
  }
  return true;
}

// Uses the pages that exist and never opens one; a negative page in the result means no room. The
// returned rect leaves out the padding: a 10x10 picture with padding 2 takes a 14x14 cell, and in
// the corner at 0,0 its rect starts at 2,2.
AtlasPlacement AtlasPacker::AddWithin(int width, int height) {
  int cellW = width + 2 * padding_, cellH = height + 2 * padding_;
  if (width <= 0 || height <= 0 || cellW > pageSize_.x || cellH > pageSize_.y) return {};
  Vector2Int at;
  for (size_t page = 0; page < skylines_.size(); ++page) {
    if (Place(skylines_[page], cellW, cellH, at)) {
      return {static_cast<int>(page), {at.x + padding_, at.y + padding_, width, height}};
    }
  }
  return {};
}

AtlasPlacement AtlasPacker::Add(int width, int height) {
  int cellW = width + 2 * padding_, cellH = height + 2 * padding_;
  if (width <= 0 || height <= 0 || cellW > pageSize_.x || cellH > pageSize_.y) return {};
  if (AtlasPlacement within = AddWithin(width, height); within.page >= 0) return within;
  Vector2Int at;
  skylines_.push_back({{0, 0, pageSize_.x}});
  // The result needs no check: the cell was found to be no larger than a page, and this page is
  // empty.
  Place(skylines_.back(), cellW, cellH, at);
  return {static_cast<int>(skylines_.size()) - 1, {at.x + padding_, at.y + padding_, width, height}};
}

std::vector<AtlasPlacement> AtlasPacker::AddAll(std::span<const Vector2Int> sizes) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Taller pictures go first, then wider ones, which keeps the skyline flatter. The stable sort
  // leaves equal sizes in input order, so the same input gives the same layout.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].y != sizes[b].y) return sizes[a].y > sizes[b].y;
    return sizes[a].x > sizes[b].x;
  });
  std::vector<AtlasPlacement> placements(sizes.size());
  // Stored under the input index, so callers can match placements to sizes despite the sorting.
  for (size_t i : order) placements[i] = Add(sizes[i].x, sizes[i].y);
  return placements;
}

int AtlasPacker::UsedHeight(int page) const {
  if (page < 0 || page >= pageCount()) return 0;
  int height = 0;
  // Skyline heights come from whole cells, so the result includes the padding below the lowest
  // picture.
  for (const Segment& s : skylines_[static_cast<size_t>(page)]) height = std::max(height, s.y);
  return height;
}

namespace {
// Copies `image` to `rect` on `page` and repeats its edge pixels `padding` pixels outward.
void PlaceExtruded(Image& page, const Image& image, PixelRect rect, int padding) {
  int w = image.width(), h = image.height();
  for (int row = rect.y - padding; row < rect.y + h + padding; ++row) {
    if (row < 0 || row >= page.height()) continue;
    // Rows outside the picture repeat its first or last row. With rect.y 2, height 10 and padding
    // 2, rows 0 to 13 are written: row 0 reads source row 0, and row 13 reads row 9.
    int sourceRow = std::clamp(row - rect.y, 0, h - 1);
    const uint8_t* source = image.data() + static_cast<size_t>(sourceRow) * w * 4;
    uint8_t* target = page.data() + (static_cast<size_t>(row) * page.width() + rect.x) * 4;
    std::memcpy(target, source, static_cast<size_t>(w) * 4);
    // Runs for the padding rows as well, which fills the corners with the corner pixels.
    for (int k = 1; k <= padding; ++k) {
      if (rect.x - k >= 0) std::memcpy(target - k * 4, source, 4);
      if (rect.x + w - 1 + k < page.width()) std::memcpy(target + (w - 1 + k) * 4, source + (w - 1) * 4, 4);
    }
  }
}
}  // namespace

Image ExtrudedCopy(const Image& image, int padding) {
  padding = std::max(padding, 0);
  if (image.empty()) return {};
  Image out(image.width() + 2 * padding, image.height() + 2 * padding);
  PlaceExtruded(out, image, {padding, padding, image.width(), image.height()}, padding);
  return out;
}

Atlas BuildAtlas(std::span<const Image* const> images, Vector2Int pageSize, int padding) {
  AtlasPacker packer(pageSize, padding);
  std::vector<Vector2Int> sizes;
  sizes.reserve(images.size());
  for (const Image* image : images) {
    // A null picture gets size zero, which the packer refuses, so its entry keeps its default
    // value and the indices still match the input.
    sizes.push_back(image != nullptr ? Vector2Int{image->width(), image->height()} : Vector2Int{});
  }
  std::vector<AtlasPlacement> placements = packer.AddAll(sizes);

  Atlas atlas;
  for (int page = 0; page < packer.pageCount(); ++page) {
    // Pages are cut to the height in use, with at least one row even if nothing was placed.
    atlas.pages.emplace_back(packer.pageSize().x, std::max(packer.UsedHeight(page), 1));
  }
  atlas.entries.resize(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const AtlasPlacement& p = placements[i];
    if (p.page < 0) {
      // Empty and null pictures are passed over silently; just one with a real size that did not
      // fit is reported.
      if (sizes[i].x > 0 && sizes[i].y > 0) {
        Debug::LogError(fmt::format("Picture {} of the atlas is {}x{}, too large for a {}x{} page with padding {}", i,
                                    sizes[i].x, sizes[i].y, pageSize.x, pageSize.y, padding));
      }
      continue;
    }
    Image& page = atlas.pages[static_cast<size_t>(p.page)];
    PlaceExtruded(page, *images[i], p.rect, packer.padding());
    // Coordinates are fractions of the cut page, not of the requested size: a picture 60 high on a
    // page cut to 64 rows spans 60/64 of it.
    auto pw = static_cast<float>(page.width()), ph = static_cast<float>(page.height());
    atlas.entries[i] = {p.page, p.rect,
                        Rect(static_cast<float>(p.rect.x) / pw, static_cast<float>(p.rect.y) / ph,
                             static_cast<float>(p.rect.width) / pw, static_cast<float>(p.rect.height) / ph)};
  }
  return atlas;
}

}  // namespace engine
