#pragma once
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/draw_state.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace engine::ui {

class Canvas;
class VertexHelper;

/// What a graphic hands its canvas to draw: a mesh in the object's local space, a material and texture, and a
/// colour that multiplies the mesh's own (the one colour fades change). The canvas gathers the renderers below it
/// in hierarchy order into its draw list, and rebuilds that list only when one of them changed.
class CanvasRenderer final : public Component {
 public:
  /// Copies the mesh. Indices that point past the vertices drop the mesh with an error.
  void SetMesh(const VertexHelper& mesh);
  /// Empties the mesh and leaves the draw list.
  void Clear();
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int indexCount() const { return static_cast<int>(indices_.size()); }

  /// Null draws with the built-in sprite material.
  void SetMaterial(Material* material, std::shared_ptr<Texture2D> texture);
  Material* material() const;
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  /// The alpha of a texture stored without one, for a split-alpha material; null for most.
  void SetAlphaTexture(std::shared_ptr<Texture2D> texture);
  const std::shared_ptr<Texture2D>& alphaTexture() const { return alphaTexture_; }

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float GetAlpha() const { return color_.a; }
  void SetAlpha(float alpha);

  /// Whether masks and clipping rectangles above it apply.
  bool maskable() const { return maskable_; }
  void SetMaskable(bool maskable);
  /// A renderer that is on takes a place in its canvas's order; its graphic turns it on and off.
  bool on() const { return on_; }
  void SetOn(bool on);

  /// Its place in drawing order within its canvas, counted from 0 at the bottom; -1 while it takes none.
  int absoluteDepth() const { return absoluteDepth_; }
  /// The canvas whose draw list it joins, set by its graphic.
  void SetCanvas(Canvas* canvas);
  Canvas* canvas() const;
  /// True when the last draw list clipped it wholly away.
  bool clippedAway() const { return clippedAway_; }

  // Told by the rect transform.
  void OnTransformChanged();
  void OnRectChanged();

  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  friend class CanvasBatch;
  void MarkCanvas();

  std::vector<Vertex2D> vertices_;  ///< Local space.
  std::vector<uint32_t> indices_;
  Ref<Material> material_;
  std::shared_ptr<Texture2D> texture_;
  std::shared_ptr<Texture2D> alphaTexture_;
  Color color_ = Color::white();
  bool maskable_ = true;
  bool on_ = false;
  bool clippedAway_ = false;
  int absoluteDepth_ = -1;
  Ref<Canvas> canvas_;
};

}  // namespace engine::ui
