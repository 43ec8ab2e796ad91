#pragma once
// A draw list: quads and meshes in the order they are added, with every run of consecutive pieces that share a
// DrawState drawn as one call. Sorting is the caller's. Given the view it is drawn in (SetView), the list may also
// let a piece join an earlier run of its state, which is then drawn before the pieces in between: only when it
// overlaps none of them on screen, so the picture is the same in fewer calls.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/graphics/draw_state.h"

namespace engine {

class GraphicsDevice;

class SpriteBatch {
 public:
  /// The corners go round the quad in either direction (triangles 0-1-2 and 2-3-0).
  void AddQuad(const std::array<Vertex2D, 4>& corners, const DrawState& state);
  /// Indices count from the first of `vertices`. A mesh with an index past its vertices is refused with an error.
  void AddMesh(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices, const DrawState& state);

  /// The affine view-projection (an orthographic camera's) the pieces added next are seen through, for telling
  /// which overlap on screen; nullopt keeps every piece in order.
  void SetView(std::optional<Matrix4x4> viewProjection) { view_ = viewProjection; }

  /// Draws all runs and empties the batch.
  void Flush(GraphicsDevice& device);
  void Clear();

  bool empty() const { return runs_.empty(); }
  /// The draw calls the next Flush will make.
  int runCount() const { return static_cast<int>(runs_.size()); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  /// Pieces compared with at most, when looking for an earlier run to join.
  static constexpr int kMaxLookBack = 512;

 private:
  struct Run {
    DrawState state;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
  };
  /// One quad or mesh; its vertices and indices are contiguous, the indices counting from its first vertex.
  struct Piece {
    uint32_t run;
    uint32_t firstVertex, vertexCount;
    uint32_t firstIndex, indexCount;
    float x0, y0, x1, y1;  ///< Its box on screen, in clip space; empty without a view.
  };
  // Files the piece just appended under the run it is drawn in.
  void AddPiece(const DrawState& state, uint32_t firstVertex, uint32_t firstIndex);
  // The earlier run of `state` that a piece with that box can join unseen, or -1.
  int EarlierRun(const DrawState& state, const Piece& piece) const;

  std::optional<Matrix4x4> view_;
  std::vector<Vertex2D> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Piece> pieces_;
  std::vector<Run> runs_;
  // Flush's scratch: the pieces in drawing order, and one run's geometry.
  std::vector<uint32_t> starts_, order_;
  std::vector<Vertex2D> runVertices_;
  std::vector<uint32_t> runIndices_;
};

}  // namespace engine
