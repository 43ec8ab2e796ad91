/*
 * Works out the rectangles, texture coordinates and quads that image meshes are made of. The
 * functions keep no state: they return new values, append to the vertex helper, or change the
 * corner arrays passed in. Corners run lower left, upper left, upper right, lower right
 * throughout, and the radial cut depends on that order because it finds neighbouring corners by
 * index.
 */
#include "engine/ui/image_geometry.h"

#include <cmath>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui::image_geometry {

Vector4 OuterUV(const Sprite* sprite) {
  if (!sprite) return {0, 0, 1, 1};
  const Rect uv = sprite->uvRect();
  return {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height};
}

Vector4 InnerUV(const Sprite* sprite) {
  Vector4 outer = OuterUV(sprite);
  if (!sprite || !sprite->texture()) return outer;
  const float w = static_cast<float>(sprite->texture()->width()), h = static_cast<float>(sprite->texture()->height());
  if (!(w > 0) || !(h > 0)) return outer;
  const Vector4 b = sprite->border();
  // Borders are in texture pixels, so they are divided by the texture's size, not the sprite's: a
  // 10 pixel border on a 100 pixel texture moves an edge by 0.1.
  return {outer.x + b.x / w, outer.y + b.y / h, outer.z - b.z / w, outer.w - b.w / h};
}

Vector4 FitBorders(Vector4 border, const Rect& rect) {
  for (int axis = 0; axis < 2; ++axis) {
    const float sum = border[axis] + border[axis + 2];
    const float size = Mathf::Abs(rect.size()[axis]);
    if (sum > 0 && size < sum) {
      // Borders of 30 and 10 in a width of 20 get the ratio 0.5 and become 15 and 5, which meet
      // without overlapping.
      const float ratio = size / sum;
      border[axis] *= ratio;
      border[axis + 2] *= ratio;
    }
  }
  return border;
}

// Both heights and the sprite's width must be above zero. A 200 by 100 sprite in a 100 by 100 rect
// gets height 50, and a pivot of 0.5 moves it up by 25, leaving equal gaps.
Rect KeepAspect(Rect rect, Vector2 size, Vector2 pivot) {
  const float spriteRatio = size.x / size.y;
  const float rectRatio = rect.width / rect.height;
  if (spriteRatio > rectRatio) {
    const float old = rect.height;
    rect.height = rect.width / spriteRatio;
    rect.y += (old - rect.height) * pivot.y;
  } else {
    const float old = rect.width;
    rect.width = rect.height * spriteRatio;
    rect.x += (old - rect.width) * pivot.x;
  }
  return rect;
}

void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax) {
  // Taken before the vertices are added, since triangle indices count from the start of the whole
  // mesh.
  const auto start = static_cast<uint32_t>(vh.currentVertCount());
  vh.AddVert(Vector3(posMin.x, posMin.y, 0), color, Vector2(uvMin.x, uvMin.y));
  vh.AddVert(Vector3(posMin.x, posMax.y, 0), color, Vector2(uvMin.x, uvMax.y));
  vh.AddVert(Vector3(posMax.x, posMax.y, 0), color, Vector2(uvMax.x, uvMax.y));
  vh.AddVert(Vector3(posMax.x, posMin.y, 0), color, Vector2(uvMax.x, uvMin.y));
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

void AddQuad(VertexHelper& vh, const std::array<Vector2, 4>& positions, Color32 color,
             const std::array<Vector2, 4>& uvs) {
  const auto start = static_cast<uint32_t>(vh.currentVertCount());
  for (int i = 0; i < 4; ++i) vh.AddVert(Vector3(positions[i].x, positions[i].y, 0), color, uvs[i]);
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

namespace {
/// Moves the corners of one quad (lower left, upper left, upper right, lower right) so that a sweep from the
/// corner `corner` by the angle whose cosine and sine are given remains.
void Cut(std::array<Vector2, 4>& xy, float cos, float sin, bool invert, int corner) {
  const int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
  // These read the corners as they are now, so once i2 has moved, its partner copies the value
  // instead of interpolating again.
  auto lerpX = [&](float t) { return Mathf::LerpUnclamped(xy[i0].x, xy[i2].x, t); };
  auto lerpY = [&](float t) { return Mathf::LerpUnclamped(xy[i0].y, xy[i2].y, t); };
  if ((corner & 1) == 1) {
    if (sin > cos) {
      cos /= sin;
      sin = 1;
      if (invert) {
        xy[i1].x = lerpX(cos);
        xy[i2].x = xy[i1].x;
      }
    } else if (cos > sin) {
      sin /= cos;
      cos = 1;
      if (!invert) {
        xy[i2].y = lerpY(sin);
        xy[i3].y = xy[i2].y;
      }
    } else {
      cos = 1;
      sin = 1;
    }
    if (!invert)
      xy[i3].x = lerpX(cos);
    else
      xy[i1].y = lerpY(sin);
  } else {
    if (cos > sin) {
      sin /= cos;
      cos = 1;
      if (!invert) {
        xy[i1].y = lerpY(sin);
        xy[i2].y = xy[i1].y;
      }
    } else if (sin > cos) {
      cos /= sin;
      sin = 1;
      if (invert) {
        xy[i2].x = lerpX(cos);
        xy[i3].x = xy[i2].x;
      }
    } else {
      cos = 1;
      sin = 1;
    }
    if (invert)
      xy[i3].y = lerpY(sin);
    else
      xy[i1].x = lerpX(cos);
  }
}
}  // namespace

bool RadialCut(std::array<Vector2, 4>& positions, std::array<Vector2, 4>& uvs, float fill, bool invert, int corner) {
  if (fill < 0.001f) return false;
  // The next corner round lies across a vertical edge from even corners and a horizontal one from
  // odd corners. Flipping here lets one flag mean the same turning direction at all four.
  if ((corner & 1) == 1) invert = !invert;
  if (!invert && fill > 0.999f) return true;
  float angle = Mathf::Clamp01(fill);
  // An inverted cut keeps what lies beyond the ray, so a fill of 0.25 needs the ray at 0.75 of the
  // right angle.
  if (invert) angle = 1 - angle;
  angle *= 90 * Mathf::Deg2Rad;
  const float c = std::cos(angle), s = std::sin(angle);
  Cut(positions, c, s, invert, corner);
  // The same cut on the texture coordinates keeps the picture in place, so it is uncovered and not
  // squeezed.
  Cut(uvs, c, s, invert, corner);
  return true;
}

}  // namespace engine::ui::image_geometry
