// The meshes of the four image types.
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

using image_geometry::AddQuad;

namespace {
/// Tiles beyond this many quads grow instead, so that a tiny tile cannot flood the mesh.
constexpr float kMaxTiles = 16000;
}  // namespace

void Image::GenerateSimple(VertexHelper& vh) const {
  const Rect r = DrawingRect();
  const Vector4 uv = image_geometry::OuterUV(activeSprite());
  AddQuad(vh, r.position(), r.position() + r.size(), color_, {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSliced(VertexHelper& vh) const {
  const Sprite* s = activeSprite();
  const Vector4 outer = image_geometry::OuterUV(s), inner = image_geometry::InnerUV(s);
  const Rect r = GetPixelAdjustedRect();
  const Vector4 border = image_geometry::FitBorders(s->border() / multipliedPixelsPerUnit(), r);
  // Four points on the diagonal give the grid lines of both axes. A rect 100 wide with borders 10
  // and 20 has columns at 0, 10, 80 and 100; the uv array pairs a texture coordinate with each.
  const Vector2 pos[4] = {r.position(), r.position() + Vector2(border.x, border.y),
                          r.position() + r.size() - Vector2(border.z, border.w), r.position() + r.size()};
  const Vector2 uv[4] = {{outer.x, outer.y}, {inner.x, inner.y}, {inner.z, inner.w}, {outer.z, outer.w}};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter_ && x == 1 && y == 1) continue;
      AddQuad(vh, {pos[x].x, pos[y].y}, {pos[x + 1].x, pos[y + 1].y}, color_, {uv[x].x, uv[y].y},
              {uv[x + 1].x, uv[y + 1].y});
    }
  }
}

void Image::GenerateTiled(VertexHelper& vh) const {
  const Sprite* s = activeSprite();
  const Vector4 outer = image_geometry::OuterUV(s), inner = image_geometry::InnerUV(s);
  const Rect r = GetPixelAdjustedRect();
  const float ppu = multipliedPixelsPerUnit();
  const Vector4 rawBorder = s->border();
  // Uses the unfitted borders, because the tile's size comes from the sprite and not from the
  // rect. A 64 pixel sprite with borders of 16 on both sides, at 2 pixels per unit, gives tiles 16
  // units wide.
  float tileW = (s->rect().width - rawBorder.x - rawBorder.z) / ppu;
  float tileH = (s->rect().height - rawBorder.y - rawBorder.w) / ppu;
  const Vector4 border = image_geometry::FitBorders(rawBorder / ppu, r);
  const float xMin = border.x, xMax = r.width - border.z, yMin = border.y, yMax = r.height - border.w;
  if (!(xMax > xMin) && !(yMax > yMin) && !hasBorder()) return;
  // Borders that cover the whole sprite leave no tile, so one tile spans the gap. The minimum of 1
  // keeps the divisions below valid and lets the loops advance.
  if (!(tileW > 0)) tileW = Mathf::Max(xMax - xMin, 1.0f);
  if (!(tileH > 0)) tileH = Mathf::Max(yMax - yMin, 1.0f);
  const float across = Mathf::Ceil((xMax - xMin) / tileW), up = Mathf::Ceil((yMax - yMin) / tileH);
  if (across * up > kMaxTiles) {
    // Growing both sides by the same factor keeps the tile's shape. A grid of 320 by 200 is 64000
    // tiles, so grow is 2 and the grid becomes 160 by 100.
    const float grow = Mathf::Sqrt(across * up / kMaxTiles);
    tileW *= grow;
    tileH *= grow;
  }
  const Vector2 o = r.position();
  const Vector2 uvMin(inner.x, inner.y), uvMax(inner.z, inner.w);
  // A tile cut short at the far edge takes the matching part of the picture.
  auto clipped = [](float start, float tile, float limit, float uvLow, float uvHigh, float& end, float& uvEnd) {
    end = start + tile;
    uvEnd = uvHigh;
    if (end > limit) {
      // Must come before end is cut back, since it divides by the full tile. A tile of 20 starting
      // at 90 with the limit at 100 shows half its picture.
      uvEnd = uvLow + (uvHigh - uvLow) * (limit - start) / (end - start);
      end = limit;
    }
  };
  if (fillCenter_) {
    for (float y1 = yMin; y1 < yMax;) {
      float y2, v2;
      clipped(y1, tileH, yMax, uvMin.y, uvMax.y, y2, v2);
      for (float x1 = xMin; x1 < xMax;) {
        float x2, u2;
        clipped(x1, tileW, xMax, uvMin.x, uvMax.x, x2, u2);
        // Each tile restarts at uvMin, so the repeat comes from separate quads and does not rely
        // on the texture's wrap mode, which would repeat the whole texture instead of the sprite's
        // middle.
        AddQuad(vh, o + Vector2(x1, y1), o + Vector2(x2, y2), color_, uvMin, {u2, v2});
        x1 = x2;
      }
      y1 = y2;
    }
  }
  if (!hasBorder()) return;
  for (float y1 = yMin; y1 < yMax;) {
    float y2, v2;
    clipped(y1, tileH, yMax, uvMin.y, uvMax.y, y2, v2);
    // The left and right borders repeat upwards in step with the middle's rows, while their width
    // stays that of the fitted border.
    AddQuad(vh, o + Vector2(0, y1), o + Vector2(xMin, y2), color_, {outer.x, uvMin.y}, {uvMin.x, v2});
    AddQuad(vh, o + Vector2(xMax, y1), o + Vector2(r.width, y2), color_, {uvMax.x, uvMin.y}, {outer.z, v2});
    y1 = y2;
  }
  for (float x1 = xMin; x1 < xMax;) {
    float x2, u2;
    clipped(x1, tileW, xMax, uvMin.x, uvMax.x, x2, u2);
    // The bottom and top borders repeat across with the middle's columns in the same way.
    AddQuad(vh, o + Vector2(x1, 0), o + Vector2(x2, yMin), color_, {uvMin.x, outer.y}, {u2, uvMin.y});
    AddQuad(vh, o + Vector2(x1, yMax), o + Vector2(x2, r.height), color_, {uvMin.x, uvMax.y}, {u2, outer.w});
    x1 = x2;
  }
  // The corners are drawn once each and never repeat, since both of their sides are borders.
  AddQuad(vh, o, o + Vector2(xMin, yMin), color_, {outer.x, outer.y}, {uvMin.x, uvMin.y});
  AddQuad(vh, o + Vector2(xMax, 0), o + Vector2(r.width, yMin), color_, {uvMax.x, outer.y}, {outer.z, uvMin.y});
  AddQuad(vh, o + Vector2(0, yMax), o + Vector2(xMin, r.height), color_, {outer.x, uvMax.y}, {uvMin.x, outer.w});
  AddQuad(vh, o + Vector2(xMax, yMax), o + r.size(), color_, {uvMax.x, uvMax.y}, {outer.z, outer.w});
}

void Image::GenerateFilled(VertexHelper& vh) const {
  // The same lower limit as in RadialCut, so bars and sweeps vanish at the same amount.
  if (fillAmount_ < 0.001f) return;
  const Rect r = DrawingRect();
  Vector4 v(r.x, r.y, r.x + r.width, r.y + r.height);
  const Vector4 outer = image_geometry::OuterUV(activeSprite());
  float tx0 = outer.x, ty0 = outer.y, tx1 = outer.z, ty1 = outer.w;
  if (fillMethod_ == FillMethod::Horizontal) {
    const float fill = (tx1 - tx0) * fillAmount_;
    if (fillOrigin_ == 1) {
      // The rect and the texture range shrink together, so the picture is cut off and not
      // squeezed. With x from 0 to 200 and an amount of 0.25, origin 1 keeps 150 to 200 and the
      // last quarter of the texture; any other origin keeps 0 to 50 and the first quarter.
      v.x = v.z - (v.z - v.x) * fillAmount_;
      tx0 = tx1 - fill;
    } else {
      v.z = v.x + (v.z - v.x) * fillAmount_;
      tx1 = tx0 + fill;
    }
  } else if (fillMethod_ == FillMethod::Vertical) {
    const float fill = (ty1 - ty0) * fillAmount_;
    if (fillOrigin_ == 1) {
      v.y = v.w - (v.w - v.y) * fillAmount_;
      ty0 = ty1 - fill;
    } else {
      v.w = v.y + (v.w - v.y) * fillAmount_;
      ty1 = ty0 + fill;
    }
  }
  std::array<Vector2, 4> xy = {{{v.x, v.y}, {v.x, v.w}, {v.z, v.w}, {v.z, v.y}}};
  std::array<Vector2, 4> uv = {{{tx0, ty0}, {tx0, ty1}, {tx1, ty1}, {tx1, ty0}}};
  const bool radial = fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical;
  // A full sweep needs no cutting, so one quad replaces the two or four pieces.
  if (!radial || fillAmount_ >= 1) {
    AddQuad(vh, xy, color_, uv);
    return;
  }
  // A part of the rect (fractions fx0..fx1, fy0..fy1) and its texture coordinates.
  auto part = [&](float fx0, float fx1, float fy0, float fy1) {
    const float x0 = Mathf::Lerp(v.x, v.z, fx0), x1 = Mathf::Lerp(v.x, v.z, fx1);
    const float y0 = Mathf::Lerp(v.y, v.w, fy0), y1 = Mathf::Lerp(v.y, v.w, fy1);
    const float u0 = Mathf::Lerp(tx0, tx1, fx0), u1 = Mathf::Lerp(tx0, tx1, fx1);
    const float w0 = Mathf::Lerp(ty0, ty1, fy0), w1 = Mathf::Lerp(ty0, ty1, fy1);
    xy = {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}};
    uv = {{{u0, w0}, {u0, w1}, {u1, w1}, {u1, w0}}};
  };
  // The setter accepts any integer, and % keeps the sign in C++; adding 4 turns -1 into 3 and not
  // into a negative corner.
  const int origin = ((fillOrigin_ % 4) + 4) % 4;
  if (fillMethod_ == FillMethod::Radial90) {
    // The origin is itself the index of the corner to sweep about.
    if (image_geometry::RadialCut(xy, uv, fillAmount_, fillClockwise_, origin)) AddQuad(vh, xy, color_, uv);
  } else if (fillMethod_ == FillMethod::Radial180) {
    for (int side = 0; side < 2; ++side) {
      // Chooses which half comes first, so that side 0 leads a clockwise sweep: the left half for
      // a bottom origin, the right for a top one, the upper for a left one and the lower for a
      // right one.
      const int even = origin > 1 ? 1 : 0;
      if (origin == 0 || origin == 2)
        part(side == even ? 0.0f : 0.5f, side == even ? 0.5f : 1.0f, 0, 1);
      else
        part(0, 1, side == even ? 0.5f : 0.0f, side == even ? 1.0f : 0.5f);
      // Each half covers 0.5 of the amount. At 0.75 clockwise, side 0 gets 1.5, clamped to full,
      // and side 1 gets 0.5; counterclockwise the two swap.
      const float value =
          fillClockwise_ ? fillAmount_ * 2 - static_cast<float>(side) : fillAmount_ * 2 - static_cast<float>(1 - side);
      // The corner index picks the middle of the origin's edge as seen from each half. For a
      // bottom origin that is corner 3 of the left half and corner 0 of the right half, the same
      // point.
      if (image_geometry::RadialCut(xy, uv, Mathf::Clamp01(value), fillClockwise_, (side + origin + 3) % 4))
        AddQuad(vh, xy, color_, uv);
    }
  } else {
    for (int corner = 0; corner < 4; ++corner) {
      // The quarters are numbered like a quad's corners: lower left, upper left, upper right,
      // lower right, which is clockwise.
      part(corner < 2 ? 0.0f : 0.5f, corner < 2 ? 0.5f : 1.0f, (corner == 0 || corner == 3) ? 0.0f : 0.5f,
           (corner == 0 || corner == 3) ? 0.5f : 1.0f);
      // The quarter's place in a clockwise sweep; origin 0 starts with the lower left quarter,
      // origin 1 with the lower right.
      const int turn = (corner + origin) % 4;
      // At 0.6 clockwise the total is 2.4 quarters: turns 0 and 1 are full, turn 2 gets 0.4, and
      // turn 3 falls below zero, clamps to 0 and adds no quad.
      const float value =
          fillClockwise_ ? fillAmount_ * 4 - static_cast<float>(turn) : fillAmount_ * 4 - static_cast<float>(3 - turn);
      // The corner opposite a quarter's own is the centre of the rect, so all four cuts turn about
      // the same point.
      if (image_geometry::RadialCut(xy, uv, Mathf::Clamp01(value), fillClockwise_, (corner + 2) % 4))
        AddQuad(vh, xy, color_, uv);
    }
  }
}

}  // namespace engine::ui
