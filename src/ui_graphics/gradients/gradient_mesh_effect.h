#pragma once
// Colours its graphic's vertices from a colour gradient: along the mesh's horizontal or vertical extent, or
// outwards from its centre, for which the mesh is replaced by a fan of triangles around a hub.
#include "engine/animation/gradient.h"
#include "engine/ui/effects/base_mesh_effect.h"

namespace ui_graphics {

/// Where along the gradient a vertex falls; other values leave the mesh as it is.
enum class GradientMeshType {
  Horizontal = 0,  ///< 0 at the mesh's left, 1 at its right.
  Vertical = 1,    ///< 0 at the bottom, 1 at the top.
  Ellipse = 2,     ///< The mesh becomes an ellipse over its extent: 0 at the centre, 1 on the rim.
  RadialFan = 3,   ///< The mesh's outline becomes a fan round its centre: distance from it over the height.
};

/// How the gradient's colour meets a vertex's; other values replace it.
enum class GradientBlend { Replace = 0, Add = 1, Multiply = 2 };

class GradientMeshEffect : public engine::ui::BaseMeshEffect {
 public:
  static void Describe(engine::TypeInfo<GradientMeshEffect>& type);

  // Setting any of these needs the graphic.
  GradientMeshType gradientType() const { return gradientType_; }
  void SetGradientType(GradientMeshType value);
  GradientBlend blendMode() const { return blendMode_; }
  void SetBlendMode(GradientBlend value);
  /// Taken from a vertex's place before the gradient is read there.
  float offset() const { return offset_; }
  void SetOffset(float value);
  const engine::Gradient& gradient() const { return gradient_; }
  void SetGradient(engine::Gradient value);

  /// A vertex's colour with the gradient's, by `blendMode`; alpha takes part like the other channels.
  engine::Color BlendColor(engine::Color vertexColor, engine::Color gradientColor) const;

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;

  /// Rim vertices of the ellipse.
  static constexpr int kEllipseRim = 64;

 private:
  void MarkVertices();
  /// Recolours every vertex of `vh` by `place`, its position along the gradient.
  template <class Place>
  void Paint(engine::ui::VertexHelper& vh, Place place) const;

  GradientMeshType gradientType_ = GradientMeshType::Horizontal;
  GradientBlend blendMode_ = GradientBlend::Multiply;
  float offset_ = 0;
  engine::Gradient gradient_{{{engine::Color::black(), 0}, {engine::Color::white(), 1}}, {{1, 0}, {1, 1}}};
};

}  // namespace ui_graphics
