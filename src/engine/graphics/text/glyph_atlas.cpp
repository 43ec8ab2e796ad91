#include "engine/graphics/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/text/font_face.h"

namespace engine {

namespace {

// Clear pixels kept between glyphs, so that filtering at a glyph's edge never reaches a neighbour.
constexpr int kPadding = 1;
// A glyph joins a shelf at most this much taller than itself, so that small glyphs do not waste tall shelves.
constexpr float kShelfSlack = 1.4f;
// New shelves are a little taller than the glyph that opens them, for the glyphs of its size that follow.
constexpr int kShelfRounding = 4;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  size_t h = k.face;
  h = h * 0x9E3779B97F4A7C15ull + k.glyph;
  h = h * 0x9E3779B97F4A7C15ull + k.quarterPixels;
  h = h * 0x9E3779B97F4A7C15ull + k.synthesis;
  return h ^ (h >> 29);
}

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : initialSize_(std::max(initialSize, 16)), maxSize_(std::max(maxSize, initialSize_)), size_(initialSize_) {
  texture_ = std::make_shared<Texture2D>(size_, size_, TextureSettings{.keepPixels = true, .alphaOnly = true});
  texture_->SetName("Glyph atlas");
  material_.SetName("Text");
  material_.SetMainTexture(texture_);
}

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

float GlyphAtlas::QuantizePixelSize(float pixelSize) {
  if (!(pixelSize > 0)) return 0.25f;
  return std::clamp(std::round(std::min(pixelSize, kMaxPixelSize) * 4.0f), 1.0f, kMaxPixelSize * 4.0f) / 4.0f;
}

Rect GlyphAtlas::UvRect(const PixelRect& pixels) const {
  const float size = static_cast<float>(size_);
  return {static_cast<float>(pixels.x) / size, static_cast<float>(pixels.y) / size,
          static_cast<float>(pixels.width) / size, static_cast<float>(pixels.height) / size};
}

AtlasGlyph GlyphAtlas::Get(const FontFace& face, uint32_t glyph, float pixelSize, uint8_t synthesis) {
  const float quantized = QuantizePixelSize(pixelSize);
  const Key key{face.id(), glyph, static_cast<uint32_t>(quantized * 4.0f), synthesis};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  GlyphBitmap bitmap = face.Rasterize(glyph, quantized, synthesis);
  ++rasterized_;
  AtlasGlyph entry;
  entry.left = bitmap.left;
  entry.top = bitmap.top;
  entry.pixelSize = quantized;
  if (!bitmap.image.empty()) {
    Vector2Int at;
    if (Allocate(bitmap.image.width() + kPadding, bitmap.image.height() + kPadding, at)) {
      entry.pixels = {at.x, at.y, bitmap.image.width(), bitmap.image.height()};
      texture_->Update(bitmap.image, at.x, at.y);
    } else {
      entry.stored = false;
      return entry;  // not cached, so that it is tried again once the atlas has been cleared
    }
  }
  glyphs_.emplace(key, entry);
  return entry;
}

bool GlyphAtlas::Allocate(int width, int height, Vector2Int& at) {
  for (;;) {
    if (width <= size_ && height <= size_) {
      // The shortest shelf that takes the glyph without wasting much height.
      Shelf* best = nullptr;
      for (Shelf& shelf : shelves_) {
        if (height > shelf.height || static_cast<float>(shelf.height) > static_cast<float>(height) * kShelfSlack + 2)
          continue;
        if (shelf.used + width > size_) continue;
        if (best == nullptr || shelf.height < best->height) best = &shelf;
      }
      if (best != nullptr) {
        at = {best->used, best->y};
        best->used += width;
        return true;
      }
      const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
      const int shelfHeight = std::min(size_ - top, (height + kShelfRounding - 1) / kShelfRounding * kShelfRounding);
      if (shelfHeight >= height) {
        shelves_.push_back({top, shelfHeight, width});
        at = {0, top};
        return true;
      }
    }
    if (size_ >= maxSize_) return false;
    Grow();
  }
}

void GlyphAtlas::Grow() {
  const int grown = std::min(size_ * 2, maxSize_);
  const auto oldSide = static_cast<size_t>(size_), side = static_cast<size_t>(grown);
  std::vector<uint8_t> coverage(side * side, 0);
  if (const std::vector<uint8_t>* old = texture_->alpha())
    for (size_t row = 0; row < oldSide; ++row)
      std::copy_n(old->data() + row * oldSide, oldSide, coverage.data() + row * side);
  size_ = grown;
  texture_->SetAlpha(grown, grown, std::move(coverage));
  ++generation_;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  shelves_.clear();
  size_ = initialSize_;
  texture_->SetAlpha(size_, size_, std::vector<uint8_t>(static_cast<size_t>(size_) * static_cast<size_t>(size_), 0));
  ++generation_;
}

}  // namespace engine
