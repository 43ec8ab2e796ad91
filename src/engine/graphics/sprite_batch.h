#pragma once
// A draw list: quads and meshes in the order they are added, with every run of consecutive pieces that share a
// DrawState drawn as one call. Sorting is the caller's: the batch never reorders.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/draw_state.h"

namespace engine {

class GraphicsDevice;

class SpriteBatch {
 public:
  /// The corners go round the quad in either direction (triangles 0-1-2 and 2-3-0).
  void AddQuad(const std::array<Vertex2D, 4>& corners, const DrawState& state);
  /// Indices count from the first of `vertices`. A mesh with an index past its vertices is refused with an error.
  void AddMesh(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices, const DrawState& state);

  /// Draws all runs and empties the batch.
  void Flush(GraphicsDevice& device);
  void Clear();

  bool empty() const { return runs_.empty(); }
  /// The draw calls the next Flush will make.
  int runCount() const { return static_cast<int>(runs_.size()); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

 private:
  struct Run {
    DrawState state;
    uint32_t firstVertex;
    uint32_t firstIndex;
    uint32_t indexCount;
  };
  // The run that a piece with `state` joins, started if the last one differs; returns its first vertex.
  Run& RunFor(const DrawState& state);

  std::vector<Vertex2D> vertices_;
  std::vector<uint32_t> indices_;  ///< Each run's indices count from its own first vertex.
  std::vector<Run> runs_;
};

}  // namespace engine
