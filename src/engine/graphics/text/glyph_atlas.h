#pragma once
// The texture that all text draws from: glyphs rasterised at the pixel size they are shown at, packed on shelves
// into one texture of coverage alone (drawn white, with the coverage as alpha) that grows as it fills. Glyphs are
// rasterised when text is laid out, once for each face, glyph, pixel size and synthesis, and only the new glyph's
// pixels are uploaded.
//
// Growing moves no glyph but changes the texture's size, and a full atlas at its largest size is cleared: either
// way `generation()` changes, and texture coordinates made before are stale: TextGenerator::IsStale() tells, and
// populating again brings the quads up to date.
//
// The texture keeps its coverage in memory, a byte a pixel, from which a grown texture is filled and a new graphics
// device is given the glyphs again.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/rect.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/platform/screen_mapping.h"

namespace engine {

class FontFace;

/// A glyph in the atlas: its pixels there (empty for a blank glyph) and where they sit against the pen, in pixels
/// at `pixelSize`.
struct AtlasGlyph {
  PixelRect pixels;
  int left = 0;  ///< From the pen to the bitmap's left edge.
  int top = 0;   ///< From the baseline up to the bitmap's top edge.
  float pixelSize = 0;
  bool stored = true;  ///< False when it did not fit even in an empty atlas, or the atlas filled up meanwhile.
};

class GlyphAtlas {
 public:
  /// Square sizes in pixels; the texture doubles from `initialSize` up to `maxSize`.
  explicit GlyphAtlas(int initialSize = 1024, int maxSize = 4096);

  /// The atlas that text generators use.
  static GlyphAtlas& Shared();
  /// Glyphs are rasterised at sizes in steps of a quarter pixel, no larger than this.
  static constexpr float kMaxPixelSize = 512;
  static float QuantizePixelSize(float pixelSize);

  /// The glyph at `pixelSize` (quantised), rasterising and uploading it on first use.
  AtlasGlyph Get(const FontFace& face, uint32_t glyph, float pixelSize, uint8_t synthesis);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  /// The sprite shader over the atlas: draws coverage in the vertex colour.
  const Material& material() const { return material_; }
  int generation() const { return generation_; }
  int glyphCount() const { return static_cast<int>(glyphs_.size()); }
  /// Glyphs rasterised since the atlas was made, for checking that laid-out text is not rasterised again.
  int rasterizedCount() const { return rasterized_; }
  /// Texture coordinates of a glyph's pixels at the texture's present size.
  Rect UvRect(const PixelRect& pixels) const;

  /// Forgets every glyph and starts again at the initial size.
  void Clear();

 private:
  struct Key {
    uint32_t face, glyph, quarterPixels;
    uint8_t synthesis;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Shelf {
    int y, height, used;
  };
  // Finds room for a w x h box (padding included), growing the texture if need be; false when even the largest
  // texture has no room.
  bool Allocate(int width, int height, Vector2Int& at);
  void Grow();

  int initialSize_;
  int maxSize_;
  int size_;
  int generation_ = 1;
  int rasterized_ = 0;
  std::vector<Shelf> shelves_;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  std::shared_ptr<Texture2D> texture_;
  Material material_;
};

}  // namespace engine
