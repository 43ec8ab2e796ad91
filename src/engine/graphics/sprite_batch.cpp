/*
 * Collects quads and meshes and merges them to save device calls. Each piece added is assigned to
 * a run, a group of pieces with equal draw state. When a view is set, a piece may join an earlier
 * run if nothing drawn in between overlaps it. Flush gathers each run's pieces, makes one Draw
 * call per run and empties the batch.
 */
#include "engine/graphics/sprite_batch.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"

namespace engine {

namespace {
// Boxes that meet along an edge, or overlap by less than this in clip space (far below a pixel), cover no pixel
// twice: grid tiles that touch still batch.
constexpr float kTouching = 1e-5f;

bool Overlap(float a0, float a1, float b0, float b1) { return a0 < b1 - kTouching && b0 < a1 - kTouching; }
}  // namespace

void SpriteBatch::AddQuad(const std::array<Vertex2D, 4>& corners, const DrawState& state) {
  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  const auto firstIndex = static_cast<uint32_t>(indices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // Corners go round the quad, so 0-1-2 and 2-3-0 are its two halves. Indices count from the
  // piece's own first vertex; Flush adds the base.
  for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices_.push_back(i);
  AddPiece(state, firstVertex, firstIndex);
}

void SpriteBatch::AddMesh(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                          const DrawState& state) {
  if (vertices.empty() || indices.empty()) return;
  uint32_t highest = *std::max_element(indices.begin(), indices.end());
  // Checked before anything is appended, so a refused mesh leaves the batch as it was. Once
  // rebased in Flush, an index past the mesh's own vertices would miss them and could reach
  // another piece's.
  if (highest >= vertices.size()) {
    Debug::LogError(
        fmt::format("A mesh of {} vertices refers to vertex {}; it is not drawn", vertices.size(), highest));
    return;
  }
  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  const auto firstIndex = static_cast<uint32_t>(indices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  AddPiece(state, firstVertex, firstIndex);
}

// Must directly follow the appending of the piece's data, because its counts are taken from the
// current ends of the arrays.
void SpriteBatch::AddPiece(const DrawState& state, uint32_t firstVertex, uint32_t firstIndex) {
  Piece piece{0,
              firstVertex,
              static_cast<uint32_t>(vertices_.size()) - firstVertex,
              firstIndex,
              static_cast<uint32_t>(indices_.size()) - firstIndex,
              0,
              0,
              0,
              0};
  if (view_) {
    piece.x0 = piece.y0 = Mathf::Infinity;
    piece.x1 = piece.y1 = Mathf::NegativeInfinity;
    for (uint32_t i = firstVertex; i < vertices_.size(); ++i) {
      const Vector3 p = view_->MultiplyPoint3x4(vertices_[i].position);
      piece.x0 = std::min(piece.x0, p.x);
      piece.y0 = std::min(piece.y0, p.y);
      piece.x1 = std::max(piece.x1, p.x);
      piece.y1 = std::max(piece.y1, p.y);
    }
  }
  int run = -1;
  // Joining the last run needs no overlap test, since no other run is drawn after it.
  if (!runs_.empty() && runs_.back().state == state)
    run = static_cast<int>(runs_.size()) - 1;
  else if (view_)
    run = EarlierRun(state, piece);
  if (run < 0) {
    runs_.push_back({state, 0, 0});
    run = static_cast<int>(runs_.size()) - 1;
  }
  piece.run = static_cast<uint32_t>(run);
  runs_[piece.run].vertexCount += piece.vertexCount;
  runs_[piece.run].indexCount += piece.indexCount;
  pieces_.push_back(piece);
}

int SpriteBatch::EarlierRun(const DrawState& state, const Piece& piece) const {
  // Masks and depth-tested meshes keep their place.
  if (state.stencil.op != StencilOp::None || state.depthTest) return -1;
  int run = static_cast<int>(runs_.size()) - 1;
  while (run >= 0 && !(runs_[static_cast<size_t>(run)].state == state)) --run;
  if (run < 0) return -1;
  // Joining it draws the piece before every piece of the runs after it: none of them may cover the same pixels.
  int compared = 0;
  for (auto p = pieces_.rbegin(); p != pieces_.rend(); ++p) {
    // Pieces of this run or earlier ones are drawn before the new piece either way, so they are
    // passed over and do not count towards the limit.
    if (static_cast<int>(p->run) <= run) continue;
    if (++compared > kMaxLookBack) return -1;
    if (Overlap(piece.x0, piece.x1, p->x0, p->x1) && Overlap(piece.y0, piece.y1, p->y0, p->y1)) return -1;
  }
  return run;
}

void SpriteBatch::Flush(GraphicsDevice& device) {
  // The pieces by run, each run's in the order added.
  starts_.assign(runs_.size() + 1, 0);
  for (const Piece& p : pieces_) ++starts_[p.run + 1];
  for (size_t r = 1; r < starts_.size(); ++r) starts_[r] += starts_[r - 1];
  order_.resize(pieces_.size());
  // The last step of a counting sort. Pieces in runs 0, 1, 0 give the starts 0, 2, 3 and the order
  // 0, 2, 1.
  for (uint32_t i = 0; i < pieces_.size(); ++i) order_[starts_[pieces_[i].run]++] = i;

  size_t next = 0;
  for (const Run& run : runs_) {
    runVertices_.clear();
    runIndices_.clear();
    // Each piece has at least one index, so the loop moves on; `next` carries over between runs
    // because order_ lists them one after another.
    for (uint32_t taken = 0; taken < run.indexCount;) {
      const Piece& p = pieces_[order_[next++]];
      const auto base = static_cast<uint32_t>(runVertices_.size());
      runVertices_.insert(runVertices_.end(), vertices_.begin() + p.firstVertex,
                          vertices_.begin() + p.firstVertex + p.vertexCount);
      for (uint32_t i = 0; i < p.indexCount; ++i) runIndices_.push_back(base + indices_[p.firstIndex + i]);
      taken += p.indexCount;
    }
    device.Draw(runVertices_, runIndices_, run.state);
  }
  Clear();
}

void SpriteBatch::Clear() {
  // The vectors keep their capacity, so later batches can reuse the memory.
  vertices_.clear();
  indices_.clear();
  pieces_.clear();
  runs_.clear();
}

}  // namespace engine
