#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/effects/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

namespace engine::ui {

/// Draws a copy of the mesh, offset and in one colour, under the graphic.
class Shadow : public BaseMeshEffect {
 public:
  static void Describe(TypeInfo<Shadow>& type);

  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color color);
  /// In local units; the default falls one unit right and down.
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance);
  /// Whether the copy takes the graphic's own alpha into its colour's.
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;

 protected:
  /// Appends a copy of vertices start..end and moves the originals (drawn first) by (x, y) in `color`.
  void ApplyShadow(std::vector<UIVertex>& vertices, Color32 color, size_t start, size_t end, float x, float y) const;

  std::vector<UIVertex> stream_;

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine::ui
