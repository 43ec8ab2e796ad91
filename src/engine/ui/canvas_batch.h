#pragma once
// A canvas's draw list. Built by walking the canvas's objects in hierarchy order: each canvas renderer's mesh goes
// in canvas space, tinted by its colour and the canvas groups above it, clipped by the clipping rectangles above
// it, and inside stencil masks, which nest. Consecutive pieces of equal draw state merge into one draw.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/graphics/draw_state.h"

namespace engine {
class GameObject;
class SpriteBatch;
class GraphicsDevice;
class Material;
class Texture2D;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasRenderer;

class CanvasBatch {
 public:
  /// Gathers everything under `canvas` (but the nested canvases that draw themselves). Keeps its memory.
  void Build(Canvas& canvas);
  /// Draws the list; `viewProjection` maps the canvas's world space to clip space.
  void Draw(GraphicsDevice& device, const Matrix4x4& viewProjection) const;

  /// Appends the list to a scene-pass draw list, moved into world space by `toWorld`.
  void AppendTo(SpriteBatch& batch, const Matrix4x4& toWorld, std::vector<Vertex2D>& scratch) const;
  /// The box of everything in the list, in canvas space; nullopt when it is empty.
  std::optional<Bounds> bounds() const;

  int runCount() const { return static_cast<int>(runs_.size()); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

 private:
  struct Run {
    DrawState state;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // Kept so that the pointers in `state` are known to be valid when the list is drawn.
    Ref<Material> material;
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<Texture2D> alphaTexture;
  };
  struct Walk {
    float alpha = 1;
    uint8_t stencilDepth = 0;
    std::optional<Rect> clip;  ///< In canvas space.
  };

  void Visit(GameObject& object, Walk walk, bool isRoot);
  void Emit(CanvasRenderer& renderer, const Walk& walk, StencilState stencil, bool maskHidden);
  /// Starts a run for `state` unless the last one has it.
  Run& RunFor(const DrawState& state, const CanvasRenderer& renderer);
  /// Appends the triangle (a, b, c) clipped to `clip`, to the last run.
  void AddClippedTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Rect& clip);

  Canvas* canvas_ = nullptr;
  Matrix4x4 worldToCanvas_;
  int depth_ = 0;
  std::vector<Vertex2D> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Run> runs_;
  std::vector<Vertex2D> scratch_;  ///< One renderer's vertices in canvas space.
  std::vector<Vertex2D> polygon_, clipped_;
};

}  // namespace engine::ui
