#pragma once
// Tints its graphic's vertices between two colours: spread across the whole mesh, from its first vertex to its
// last quad's, or corner by corner inside every quad. It can leave alone vertices whose colour is not the
// graphic's own (letters coloured by markup, say).
#include <vector>
#include "engine/core/color.h"
#include "engine/core/ref.h"

#include "engine/ui/effects/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

namespace ui_graphics {

/// One gradient over the whole mesh, or one inside every quad (any value but Spread).
enum class TwoColorGradientMode { Spread = 0, Corners = 1 };

class TwoColorGradientEffect : public engine::ui::BaseMeshEffect {
 public:
  static void Describe(engine::TypeInfo<TwoColorGradientEffect>& type);

  /// Setting it needs the graphic.
  TwoColorGradientMode gradientMode() const { return gradientMode_; }
  void SetGradientMode(TwoColorGradientMode value);
  /// Spread: 0 along y, 1 along x (2 and 3 are not allowed there and become 0). Corners, by the quad's corners
  /// k = 0..3: 0 gives k 0 and 1 the first colour and k 2 and 3 the second; 1 gives k 0 and 3 the first; 2 runs
  /// from k 0 to k 2 and 3 from k 1 to k 3, the other corners half-way; other values tint nothing. On an image
  /// (corners lower left, upper left, upper right, lower right) that is left to right, bottom to top and the
  /// diagonals. Setting it needs the graphic.
  int direction() const { return direction_; }
  void SetDirection(int value);
  /// When false only the vertices in the graphic's own colour are tinted. Setting it needs the graphic.
  bool affectAllVertices() const { return affectAllVertices_; }
  void SetAffectAllVertices(bool value);
  engine::Color firstColor() const { return firstColor_; }
  void SetFirstColor(engine::Color value);
  engine::Color secondColor() const { return secondColor_; }
  void SetSecondColor(engine::Color value);

  /// Takes the graphic on its object as the one whose colour picks the vertices to tint.
  void CacheGraphic();
  /// Each channel differs by less than 0.003.
  static bool ColorsMatch(engine::Color a, engine::Color b);

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;

 protected:
  void OnEnable() override;

 private:
  engine::ui::Graphic& RequiredGraphic() const;
  void ModifyCorners(engine::ui::VertexHelper& vh) const;
  void ModifySpread(engine::ui::VertexHelper& vh, const std::vector<engine::ui::UIVertex>& stream);
  /// Whether vertex colour `c` is left alone, compared with the source graphic's colour by `match`.
  bool Skips(engine::Color c, bool (*match)(engine::Color, engine::Color)) const;

  TwoColorGradientMode gradientMode_ = TwoColorGradientMode::Spread;
  int direction_ = 0;
  bool affectAllVertices_ = false;
  engine::Color firstColor_ = engine::Color::white();
  engine::Color secondColor_ = engine::Color::black();
  engine::Ref<engine::ui::Graphic> sourceGraphic_;
};

}  // namespace ui_graphics
