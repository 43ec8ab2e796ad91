/*
 * Describes axis-aligned regions as small value types, flat and solid. Rect stores a corner and a
 * signed size and works out ordered edges on each query, which its point and overlap tests then
 * use. Bounds stores a centre and half extents, and grows by going through its two corners and
 * back.
 */
#pragma once
#include <string>

#include "engine/core/vector.h"

namespace engine {

/// An axis-aligned rectangle by position (its minimum corner) and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  // The size may be negative, so the stored corner is not necessarily the minimum: Rect(10, 0, -4,
  // 2) has xMin 6 and xMax 10.
  float xMin() const { return Mathf::Min(x, x + width); }
  float xMax() const { return Mathf::Max(x, x + width); }
  float yMin() const { return Mathf::Min(y, y + height); }
  float yMax() const { return Mathf::Max(y, y + height); }
  // The maximum edges are excluded, so a point on the border between two adjoining rectangles
  // belongs to one of them, and an empty rectangle contains nothing.
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Strict comparisons: rectangles that merely share an edge do not overlap.
  bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
  std::string ToString() const;
};

/// An axis-aligned box by centre and half extents.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Takes the full size, not the half extents stored: a size of 2 gives extents of 1.
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 mn, Vector3 mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }
  void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  bool Contains(Vector3 p) const {
    Vector3 a = min(), b = max();
    // Both ends are included, unlike Rect::Contains.
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
  }
};

}  // namespace engine
