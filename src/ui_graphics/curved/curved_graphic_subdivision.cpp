// The curved graphic's vertex helpers: interpolation of whole vertices and the cutting of quads into cells.
#include <cmath>

#include "engine/core/object.h"
#include "ui_graphics/curved/curved_graphic_effect.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Vector3;
using engine::ui::UIVertex;

namespace {
/// Cells a side of one quad at most, however fine the resolution.
constexpr int kMaxCellsPerSide = 256;
// The side of a cell at resolution 1; resolution 2 halves it to 50.
constexpr float kCellUnits = 100;

/// Cells along an edge of `length`: at least one, and one whatever the length when the cell has no finite size.
int CellsAlong(float length, float cell) {
  // A resolution of 0 makes the cell infinite and a negative one makes it negative; both end here
  // with one cell. Writing the test as !(cell > 0) also catches NaN.
  if (!(cell > 0) || !Mathf::IsFinite(cell)) return 1;
  // Rounding up keeps cells no larger than asked until the cap is reached: a length of 250 with
  // cells of 100 gives 3.
  return Mathf::Clamp(Mathf::CeilToInt(length / cell), 1, kMaxCellsPerSide);
}
}  // namespace

UIVertex CurvedGraphicEffect::LerpVertex(const UIVertex& a, const UIVertex& b, float t) {
  t = Mathf::Clamp01(t);
  UIVertex v;
  v.position = Vector3::Lerp(a.position, b.position, t);
  v.normal = Vector3::Lerp(a.normal, b.normal, t);
  // The tangent's w is set to 0 instead of being interpolated, and uv2 and uv3 are reset below, so
  // data in those channels does not survive subdivision.
  v.tangent = engine::Vector4(Mathf::Lerp(a.tangent.x, b.tangent.x, t), Mathf::Lerp(a.tangent.y, b.tangent.y, t),
                              Mathf::Lerp(a.tangent.z, b.tangent.z, t), 0);
  v.color = engine::Color::Lerp(a.color, b.color, t);
  v.uv0 = engine::Vector4::Lerp(a.uv0, b.uv0, t);
  v.uv1 = engine::Vector4::Lerp(a.uv1, b.uv1, t);
  v.uv2 = engine::Vector4();
  v.uv3 = engine::Vector4();
  return v;
}

UIVertex CurvedGraphicEffect::BilerpVertex(const UIVertex& q0, const UIVertex& q1, const UIVertex& q2,
                                           const UIVertex& q3, float s, float t) {
  // s runs from the q0-q1 edge to the q3-q2 edge, and t from q0 towards q1. SubdivideQuad relies
  // on this pairing: its columns step s and its rows step t.
  return LerpVertex(LerpVertex(q0, q3, s), LerpVertex(q1, q2, s), t);
}

void CurvedGraphicEffect::SubdivideMesh(std::vector<UIVertex>& list) {
  // Each quad takes six vertices, two triangles. Only offsets 0, 1, 2 and 4 are read, so a tail of
  // five still holds a whole quad, while a shorter one would be read past its end.
  const size_t tail = list.size() % 6;
  if (tail != 0 && tail < 5)
    throw engine::IndexOutOfRangeError("a curved graphic bends whole quads; the mesh ends in part of one");
  for (size_t g = 0; g < list.size(); g += 6) {
    // Corners arrive in the order 0, 1, 2, 2, 3, 0, so offset 4 holds the fourth corner. The loop
    // that refills the list writes the same order.
    for (const size_t k : {0, 1, 2, 4}) quadScratch_.push_back(list[g + k]);
  }
  // The count is taken before cutting, because SubdivideQuad appends its cells to the same vector.
  // The originals stay in front until the erase: one quad cut into 3 cells makes 4 + 12 entries,
  // leaves 12, and comes out as 18 vertices.
  const size_t n = quadScratch_.size() / 4;
  for (size_t k = 0; k < n; ++k) SubdivideQuad(quadScratch_, 4 * k);
  quadScratch_.erase(quadScratch_.begin(), quadScratch_.begin() + static_cast<std::ptrdiff_t>(4 * n));
  list.clear();
  list.reserve(quadScratch_.size() / 4 * 6);
  for (size_t c = 0; c + 3 < quadScratch_.size(); c += 4) {
    for (const size_t k : {0, 1, 2, 2, 3, 0}) list.push_back(quadScratch_[c + k]);
  }
  quadScratch_.clear();
}

void CurvedGraphicEffect::SubdivideQuad(std::vector<UIVertex>& list, size_t start) const {
  // The corners are copied, not referenced, because the push_back calls below can reallocate the
  // list.
  const UIVertex q0 = list[start], q1 = list[start + 1], q2 = list[start + 2], q3 = list[start + 3];
  const float cell = kCellUnits / resolution;
  const int rows = CellsAlong(Vector3::Distance(q1.position, q0.position), cell);
  const int cols = CellsAlong(Vector3::Distance(q2.position, q1.position), cell);
  for (int c = 0; c < cols; ++c) {
    const float s0 = static_cast<float>(c) / static_cast<float>(cols);
    // The next column computes its s0 from the same division, so neighbouring cells meet at
    // identical corners.
    const float s1 = static_cast<float>(c + 1) / static_cast<float>(cols);
    for (int r = 0; r < rows; ++r) {
      const float t0 = static_cast<float>(r) / static_cast<float>(rows);
      const float t1 = static_cast<float>(r + 1) / static_cast<float>(rows);
      list.push_back(BilerpVertex(q0, q1, q2, q3, s0, t0));
      list.push_back(BilerpVertex(q0, q1, q2, q3, s0, t1));
      list.push_back(BilerpVertex(q0, q1, q2, q3, s1, t1));
      list.push_back(BilerpVertex(q0, q1, q2, q3, s1, t0));
    }
  }
}

std::pair<Vector3, Vector3> CurvedGraphicEffect::Solve2x2(float a, float b, float c, float d, Vector3 r1, Vector3 r2) {
  // Solves a*x1 + b*x2 = r1 and c*x1 + d*x2 = r2 by eliminating x1, so both a and the determinant
  // must be nonzero. For a = 2, b = 1, c = 1, d = 3, r1 = 5 and r2 = 10, x2 is 7.5 / 2.5 = 3 and
  // x1 is 1.
  const Vector3 x2 = (r2 - r1 * (c / a)) / (d - b * c / a);
  const Vector3 x1 = (r1 - x2 * b) / a;
  return {x1, x2};
}

}  // namespace ui_graphics
