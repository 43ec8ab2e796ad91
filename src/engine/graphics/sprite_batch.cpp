#include "engine/graphics/sprite_batch.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"

namespace engine {

SpriteBatch::Run& SpriteBatch::RunFor(const DrawState& state) {
  if (runs_.empty() || !(runs_.back().state == state)) {
    runs_.push_back({state, static_cast<uint32_t>(vertices_.size()), static_cast<uint32_t>(indices_.size()), 0});
  }
  return runs_.back();
}

void SpriteBatch::AddQuad(const std::array<Vertex2D, 4>& corners, const DrawState& state) {
  Run& run = RunFor(state);
  auto base = static_cast<uint32_t>(vertices_.size()) - run.firstVertex;
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices_.push_back(base + i);
  run.indexCount += 6;
}

void SpriteBatch::AddMesh(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                          const DrawState& state) {
  if (vertices.empty() || indices.empty()) return;
  uint32_t highest = *std::max_element(indices.begin(), indices.end());
  if (highest >= vertices.size()) {
    Debug::LogError(
        fmt::format("A mesh of {} vertices refers to vertex {}; it is not drawn", vertices.size(), highest));
    return;
  }
  Run& run = RunFor(state);
  auto base = static_cast<uint32_t>(vertices_.size()) - run.firstVertex;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint32_t i : indices) indices_.push_back(base + i);
  run.indexCount += static_cast<uint32_t>(indices.size());
}

void SpriteBatch::Flush(GraphicsDevice& device) {
  for (size_t r = 0; r < runs_.size(); ++r) {
    const Run& run = runs_[r];
    uint32_t endVertex = r + 1 < runs_.size() ? runs_[r + 1].firstVertex : static_cast<uint32_t>(vertices_.size());
    device.Draw(std::span(vertices_).subspan(run.firstVertex, endVertex - run.firstVertex),
                std::span(indices_).subspan(run.firstIndex, run.indexCount), run.state);
  }
  Clear();
}

void SpriteBatch::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

}  // namespace engine
