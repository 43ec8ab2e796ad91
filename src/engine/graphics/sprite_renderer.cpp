#include "engine/graphics/sprite_renderer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/graphics/sprite_batch.h"

namespace engine {

namespace {
/// One piece along an axis: local positions and texture coordinates of its two ends.
struct Segment {
  float p0, p1, t0, t1;
};

/// How to cut one axis. Positions are world units, texture coordinates 0..1 on the sprite's texture.
struct Axis {
  float start;       ///< Local position of the low edge.
  float length;      ///< World units to fill.
  float lowBorder;   ///< World units kept at the low end...
  float highBorder;  ///< ... and at the high end.
  float t0, t1;      ///< The sprite's texture coordinates along the axis.
  float lowBorderT;  ///< The borders in texture coordinates.
  float highBorderT;
  float tile;  ///< World length of the middle of the sprite, for tiling; 0 stretches.
};

void Cut(const Axis& a, bool tiled, SpriteTileMode mode, std::vector<Segment>& out) {
  out.clear();
  float low = a.lowBorder, high = a.highBorder;
  if (low + high > a.length && low + high > 0) {
    float k = a.length / (low + high);
    low *= k;
    high *= k;
  }
  const float m0 = a.start + low, m1 = a.start + a.length - high;
  const float mt0 = a.t0 + a.lowBorderT, mt1 = a.t1 - a.highBorderT;
  if (low > 0) out.push_back({a.start, m0, a.t0, mt0});
  const float middle = m1 - m0;
  if (middle > 0) {
    if (!tiled || a.tile <= 0) {
      out.push_back({m0, m1, mt0, mt1});
    } else {
      // Whole tiles, the last one cut; or, adaptive (and past the cap), a whole number of tiles stretched to fit.
      const float count = middle / a.tile;
      int n = Mathf::CeilToInt(count - 1e-4f);
      float tile = a.tile;
      if (mode == SpriteTileMode::Adaptive || n > SpriteRenderer::kMaxTilesPerAxis) {
        n = std::clamp(Mathf::RoundToInt(count), 1, SpriteRenderer::kMaxTilesPerAxis);
        tile = middle / static_cast<float>(n);
      }
      for (int i = 0; i < n; ++i) {
        float p = m0 + tile * static_cast<float>(i), end = std::min(p + tile, m1);
        out.push_back({p, end, mt0, mt0 + (mt1 - mt0) * (end - p) / tile});
      }
    }
  }
  if (high > 0) out.push_back({m1, a.start + a.length, mt1, a.t1});
}
}  // namespace

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size)
      .Field("tileMode", &SpriteRenderer::tileMode);
}

Rect SpriteRenderer::LocalRect(const Sprite& drawn) const {
  Vector2 extent = drawMode == SpriteDrawMode::Simple ? drawn.worldSize() : Vector2::Max(size, Vector2::zero());
  Vector2 pivot = drawn.pivot();
  return Rect(-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y);
}

std::optional<Bounds> SpriteRenderer::DrawBounds(const Matrix4x4& localToWorld) const {
  const Sprite* drawn = sprite.Get();
  if (drawn == nullptr || drawn->texture() == nullptr) return std::nullopt;
  Rect r = LocalRect(*drawn);
  if (r.width <= 0 || r.height <= 0) return std::nullopt;
  Vector2 mn = r.min(), mx = r.max();
  // Mirroring swaps the ends.
  if (flipX) mn.x = -std::exchange(mx.x, -mn.x);
  if (flipY) mn.y = -std::exchange(mx.y, -mn.y);
  return TransformBounds(localToWorld, Vector3(mn), Vector3(mx));
}

void SpriteRenderer::Draw(const RenderContext& context) {
  const Sprite* drawn = sprite.Get();
  if (drawn == nullptr || drawn->texture() == nullptr) return;
  DrawState state = context.state;
  state.texture = drawn->texture().get();
  const Rect local = LocalRect(*drawn);
  const Rect uv = drawn->uvRect();
  const Color32 tint = color;
  const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;

  if (drawMode == SpriteDrawMode::Simple) {
    float x0 = local.xMin() * sx, x1 = local.xMax() * sx, y0 = local.yMin() * sy, y1 = local.yMax() * sy;
    context.AddQuad({Vector3(x0, y0), Vector3(x0, y1), Vector3(x1, y1), Vector3(x1, y0)},
                    {Vector2(uv.xMin(), uv.yMin()), Vector2(uv.xMin(), uv.yMax()), Vector2(uv.xMax(), uv.yMax()),
                     Vector2(uv.xMax(), uv.yMin())},
                    tint, state);
    return;
  }

  const float ppu = drawn->pixelsPerUnit();
  const Vector4 border = drawn->border();
  const auto texW = static_cast<float>(drawn->texture()->width());
  const auto texH = static_cast<float>(drawn->texture()->height());
  const Rect pixels = drawn->rect();
  const bool tiled = drawMode == SpriteDrawMode::Tiled;
  Axis ax{local.x,         local.width,     border.x / ppu,
          border.z / ppu,  uv.xMin(),       uv.xMax(),
          border.x / texW, border.z / texW, (pixels.width - border.x - border.z) / ppu};
  Axis ay{local.y,         local.height,    border.y / ppu,
          border.w / ppu,  uv.yMin(),       uv.yMax(),
          border.y / texH, border.w / texH, (pixels.height - border.y - border.w) / ppu};
  static thread_local std::vector<Segment> columns, rows;
  Cut(ax, tiled, tileMode, columns);
  Cut(ay, tiled, tileMode, rows);
  for (const Segment& r : rows) {
    for (const Segment& c : columns) {
      float x0 = c.p0 * sx, x1 = c.p1 * sx, y0 = r.p0 * sy, y1 = r.p1 * sy;
      context.AddQuad({Vector3(x0, y0), Vector3(x0, y1), Vector3(x1, y1), Vector3(x1, y0)},
                      {Vector2(c.t0, r.t0), Vector2(c.t0, r.t1), Vector2(c.t1, r.t1), Vector2(c.t1, r.t0)}, tint,
                      state);
    }
  }
}

}  // namespace engine
