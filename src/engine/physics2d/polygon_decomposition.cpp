/*
 * Cuts a polygon outline into convex pieces by clipping ears and then joining the triangles again.
 * The outline is cleaned, turned counter-clockwise and tested for crossings before it is cut,
 * because the cutting steps read a left turn as a convex corner. Triangles and joined pieces are
 * rings of indices into the cleaned corner list, so a shared edge is found by comparing integers.
 * Positions are copied out at the end.
 */
#include "engine/physics2d/polygon_decomposition.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
/// Turn at b on the way a -> b -> c, relative to the edge lengths: > 0 left, < 0 right.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
  Vector2 e1 = b - a, e2 = c - b;
  // Dividing by both lengths leaves the sine of the turn, so one threshold serves small and large
  // polygons. Edges (1,0) and (1,1) give 1 / 1.414 = 0.707. An edge without length counts as
  // straight.
  float scale = e1.magnitude() * e2.magnitude();
  return scale > 0 ? Cross(e1, e2) / scale : 0.0f;
}
constexpr float kStraight = 1e-6f;

// Shoelace sum, positive for a counter-clockwise outline: the unit square sums to 2 and gives 1.
float SignedArea(const std::vector<Vector2>& p) {
  double area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % p.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(area * 0.5);
}

/// Drops repeated corners and corners where the outline runs straight on or doubles back.
std::vector<Vector2> Clean(std::span<const Vector2> input) {
  std::vector<Vector2> p;
  for (const Vector2& v : input)
    if (p.empty() || (p.back() - v).sqrMagnitude() != 0) p.push_back(v);
  while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() == 0) p.pop_back();
  bool changed = true;
  // Erasing a corner changes its neighbours' turns, and the scan steps past the corner that slides
  // into slot i, so passes repeat until one erases nothing.
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const Vector2& a = p[(i + p.size() - 1) % p.size()];
      const Vector2& c = p[(i + 1) % p.size()];
      if (std::fabs(Turn(a, p[i], c)) <= kStraight) {  // straight on, or a spike back
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return p;
}

// True for a proper crossing only, with the ends of each segment strictly on opposite sides of the
// other. A zero product fails, so segments that merely touch do not count.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool IsSimple(const std::vector<Vector2>& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
    }
  return true;
}

// Expects a counter-clockwise ring. Straight corners pass, so a merge may leave one where two
// pieces meet in line.
bool IsConvex(const std::vector<Vector2>& p, const std::vector<int>& ring) {
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i)
    if (Turn(p[static_cast<size_t>(ring[(i + n - 1) % n])], p[static_cast<size_t>(ring[i])],
             p[static_cast<size_t>(ring[(i + 1) % n])]) < -kStraight)
      return false;
  return true;
}

// Needs a counter-clockwise triangle; points on its edges count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

/// Ear clipping of a counter-clockwise simple polygon.
bool Triangulate(const std::vector<Vector2>& p, std::vector<std::vector<int>>& triangles) {
  std::vector<int> ring(p.size());
  for (size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
  while (ring.size() > 3) {
    const size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      Vector2 a = p[static_cast<size_t>(ia)], b = p[static_cast<size_t>(ib)], c = p[static_cast<size_t>(ic)];
      if (Cross(b - a, c - b) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (int k : ring) {
        if (k == ia || k == ib || k == ic) continue;
        Vector2 q = p[static_cast<size_t>(k)];
        // A different corner at the same place as a, b or c would count as inside and block the
        // ear.
        if ((q - a).sqrMagnitude() == 0 || (q - b).sqrMagnitude() == 0 || (q - c).sqrMagnitude() == 0) continue;
        if (InTriangle(q, a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
    }
    // A full round without an ear cannot shrink the ring, and without this exit the loop would
    // never end.
    if (!clipped) return false;
  }
  triangles.push_back(ring);
  return true;
}

/// Joins neighbouring pieces across their shared edge while the result stays convex and small.
void MergePieces(const std::vector<Vector2>& p, std::vector<std::vector<int>>& pieces, int maxVertices) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        const auto& a = pieces[i];
        const auto& b = pieces[j];
        // The shared edge's corners are in both rings, so two triangles join into 3 + 3 - 2 = 4
        // corners.
        if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) continue;
        for (size_t ea = 0; ea < a.size() && !merged; ++ea) {
          int u = a[ea], v = a[(ea + 1) % a.size()];
          auto at = std::find(b.begin(), b.end(), v);
          if (at == b.end()) continue;
          size_t eb = static_cast<size_t>(at - b.begin());
          if (b[(eb + 1) % b.size()] != u) continue;
          // a runs ... u v ...; b runs ... v u ...: walk a from v round to u, then b past u to v.
          std::vector<int> ring;
          // With a = {0,1,2} and b = {0,2,3}, u is 2 and v is 0: a gives 0, 1, 2 and b, entered
          // two places past v, adds 3.
          for (size_t k = 0; k < a.size(); ++k) ring.push_back(a[(ea + 1 + k) % a.size()]);
          for (size_t k = 2; k < b.size(); ++k) ring.push_back(b[(eb + k) % b.size()]);
          if (!IsConvex(p, ring)) continue;
          pieces[i] = std::move(ring);
          pieces.erase(pieces.begin() + static_cast<long>(j));
          // Ends the inner loops, because the erase shifted the later pieces; the search then
          // starts over.
          merged = true;
        }
      }
    }
  }
}
}  // namespace

bool DecomposePolygon(std::span<const Vector2> polygon, int maxVertices, std::vector<std::vector<Vector2>>& pieces,
                      std::string& error) {
  // NaN makes ordered comparisons false, so the area test further down would let it through.
  for (const Vector2& v : polygon) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
      error = "a polygon corner is not a finite number";
      return false;
    }
  }
  std::vector<Vector2> p = Clean(polygon);
  if (p.size() < 3 || std::fabs(SignedArea(p)) <= 1e-12f) {
    error = "the polygon has no area (fewer than three corners that are not in line)";
    return false;
  }
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (!IsSimple(p)) {
    error = "the polygon's outline crosses itself";
    return false;
  }
  std::vector<int> all(p.size());
  for (size_t i = 0; i < p.size(); ++i) all[i] = static_cast<int>(i);
  std::vector<std::vector<int>> rings;
  // A convex outline that fits is used whole. One with 10 corners against a limit of 8 is cut and
  // joined up to the limit instead.
  if (IsConvex(p, all) && static_cast<int>(p.size()) <= maxVertices) {
    rings.push_back(all);
  } else {
    if (!Triangulate(p, rings)) {
      error = "the polygon could not be split into convex pieces";
      return false;
    }
    MergePieces(p, rings, maxVertices);
  }
  for (const auto& ring : rings) {
    std::vector<Vector2> piece;
    piece.reserve(ring.size());
    for (int k : ring) piece.push_back(p[static_cast<size_t>(k)]);
    // Appended to whatever the caller passed in; a failed call adds nothing.
    pieces.push_back(std::move(piece));
  }
  return true;
}

}  // namespace engine::detail
