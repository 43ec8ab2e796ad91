#pragma once
// Packs many pictures into a few large atlas pages, so that a scene's sprites share textures and batch together.
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/graphics/image.h"
#include "engine/platform/screen_mapping.h"

namespace engine {

/// Where a rectangle went: its page, and its pixels on that page (padding excluded), origin at the lower left.
struct AtlasPlacement {
  int page = -1;  ///< -1: it did not fit on an empty page.
  PixelRect rect;
};

/// Skyline packing: each page keeps the outline of its filled part and a rectangle goes where it sits lowest.
/// Each rectangle keeps `padding` free pixels on every side, so neighbours are 2 * padding apart.
class AtlasPacker {
 public:
  explicit AtlasPacker(Vector2Int pageSize = {2048, 2048}, int padding = 2);

  /// Places one rectangle, opening a page when none has room.
  AtlasPlacement Add(int width, int height);
  /// Places one rectangle on the pages already open; page -1 when none has room.
  AtlasPlacement AddWithin(int width, int height);
  /// Places many, tallest first for a tighter fit; the results are in the order given.
  std::vector<AtlasPlacement> AddAll(std::span<const Vector2Int> sizes);

  int pageCount() const { return static_cast<int>(skylines_.size()); }
  Vector2Int pageSize() const { return pageSize_; }
  int padding() const { return padding_; }
  /// The highest filled row of the page, padding included.
  int UsedHeight(int page) const;

 private:
  struct Segment {
    int x, y, width;
  };
  bool Place(std::vector<Segment>& skyline, int width, int height, Vector2Int& at) const;

  Vector2Int pageSize_;
  int padding_;
  std::vector<std::vector<Segment>> skylines_;
};

struct AtlasEntry {
  int page = -1;  ///< -1 for an empty picture or one too large for a page.
  PixelRect pixels;
  Rect uv;  ///< On the page, 0..1 from the lower left.
};

struct Atlas {
  std::vector<Image> pages;
  std::vector<AtlasEntry> entries;  ///< One for each picture, in the order given.
};

/// The image with its edge pixels repeated `padding` pixels outward on every side, as a page holds it.
Image ExtrudedCopy(const Image& image, int padding);

/// Packs the pictures into pages no larger than `pageSize` (each page is cut to the height it uses). Around each
/// picture its edge pixels repeat outward over the padding, so filtering at the edge never picks up a neighbour.
Atlas BuildAtlas(std::span<const Image* const> images, Vector2Int pageSize = {2048, 2048}, int padding = 2);

}  // namespace engine
