/*
 * Stores what one object contributes to its canvas's draw list and tells the canvas when that
 * changes. Most setters compare first, so repeating a value costs no rebuild, while a valid
 * SetMesh marks the canvas without comparing. With no canvas set, changes are kept and nobody is
 * told.
 */
#include "engine/ui/canvas_renderer.h"

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

void CanvasRenderer::MarkCanvas() {
  if (Canvas* c = canvas_.Get()) c->MarkBatchDirty();
}

void CanvasRenderer::SetMesh(const VertexHelper& mesh) {
  const auto positions = mesh.positions();
  const auto colors = mesh.colors();
  const auto uv = mesh.uv0();
  const auto indices = mesh.indices();
  // All indices are checked before anything is copied, so a bad mesh never lands half written.
  // With 4 vertices, index 3 passes and index 4 empties the renderer.
  for (uint32_t i : indices) {
    if (i >= positions.size()) {
      Debug::LogError(
          fmt::format("a mesh index ({}) points past its {} vertices: the mesh is not drawn", i, positions.size()),
          DebugPath());
      Clear();
      return;
    }
  }
  // Colours and uvs are read by position index, so both must be at least as long as the positions.
  vertices_.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    vertices_[i].position = positions[i];
    vertices_[i].uv = Vector2(uv[i].x, uv[i].y);
    vertices_[i].color = colors[i];
  }
  indices_.assign(indices.begin(), indices.end());
  MarkCanvas();
}

void CanvasRenderer::Clear() {
  if (vertices_.empty() && indices_.empty()) return;
  vertices_.clear();
  indices_.clear();
  MarkCanvas();
}

Material* CanvasRenderer::material() const { return material_.Get(); }

void CanvasRenderer::SetMaterial(Material* material, std::shared_ptr<Texture2D> texture) {
  if (material == material_.Get() && texture == texture_) return;
  material_ = material;
  texture_ = std::move(texture);
  MarkCanvas();
}

void CanvasRenderer::SetAlphaTexture(std::shared_ptr<Texture2D> texture) {
  if (texture == alphaTexture_) return;
  alphaTexture_ = std::move(texture);
  MarkCanvas();
}

void CanvasRenderer::SetColor(Color color) {
  if (color.Equals(color_)) return;
  color_ = color;
  MarkCanvas();
}

void CanvasRenderer::SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

void CanvasRenderer::SetMaskable(bool maskable) {
  if (maskable == maskable_) return;
  maskable_ = maskable;
  MarkCanvas();
}

void CanvasRenderer::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (!on) absoluteDepth_ = -1;
  MarkCanvas();
}

void CanvasRenderer::SetCanvas(Canvas* canvas) {
  if (canvas_.Get() == canvas) return;
  // Marks the old canvas, which must drop this renderer, before the pointer changes; the second
  // call marks the new one. The depth belonged to the old canvas's order, so it is reset.
  MarkCanvas();
  canvas_ = canvas;
  absoluteDepth_ = -1;
  MarkCanvas();
}

Canvas* CanvasRenderer::canvas() const { return canvas_.Get(); }

void CanvasRenderer::OnTransformChanged() {
  // The draw list holds vertices already moved to canvas space, so a move makes it stale. A
  // renderer that is off has no place in it.
  if (on_) MarkCanvas();
}

void CanvasRenderer::OnRectChanged() {
  if (on_) MarkCanvas();
}

}  // namespace engine::ui
