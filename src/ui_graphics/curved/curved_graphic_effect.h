#pragma once
// Bends any UI graphic over a surface spanned by two cubic Bezier curves, a lower and an upper one, each held by a
// CurveHandle on a child object. A vertex at (u, v) in the rect (0, 0 at its lower left, 1, 1 at its upper right)
// moves to the point at u on both curves, blended by v. Every quad is first cut into cells at most 100 /
// `resolution` units on a side, so that the bend is smooth. Normalised copies of the curve points let the curves
// stretch with the rect.
#include <utility>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/ui/effects/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"
#include "ui_controls/tweens/vector3_array_wrapper.h"
#include "ui_graphics/curved/curve_handle.h"

namespace engine::ui {
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace ui_graphics {

class CurvedGraphicEffect : public engine::ui::BaseMeshEffect {
 public:
  /// Names of the handle objects the effect makes when it has none.
  static constexpr const char* kLowerHandleName = "Lower curve";
  static constexpr const char* kUpperHandleName = "Upper curve";

  static void Describe(engine::TypeInfo<CurvedGraphicEffect>& type);

  /// The surface at (u, v): the lower curve at u blended towards the upper one by v.
  engine::Vector3 SurfacePoint(float u, float v) const;
  engine::Vector3 SurfaceTangent(float u, float v) const;

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  /// The same on a whole mesh.
  void ModifyMesh(engine::Mesh& mesh) override;
  /// Cuts the triangle stream `list` (whole quads of six vertices) into cells and, with `applyCurve`, bends it.
  virtual void ModifyVertices(std::vector<engine::ui::UIVertex>& list);

  /// Finds the rect and makes the handles and their normalised copies where they are missing.
  virtual void SetupHandles();
  /// Lays both curves straight along the rect's lower and upper edges.
  void ResetHandles();
  /// Stores the handles' points as normalised copies and rebuilds the target graphic.
  void HandlesChanged();
  /// Moves the handles' points back to their normalised places in the current rect.
  void RestoreHandlesFromNormalized();
  /// Sets both curves so that this graphic follows the surface of `referenceEffect`, whose graphic is its parent.
  void MatchReference();

  /// Interpolates every channel but the tangent's w, uv2 and uv3, which become 0; `t` is held to 0..1.
  static engine::ui::UIVertex LerpVertex(const engine::ui::UIVertex& a, const engine::ui::UIVertex& b, float t);
  /// A point of the quad q0..q3 (lower left, upper left, upper right, lower right): s left to right, t upwards.
  static engine::ui::UIVertex BilerpVertex(const engine::ui::UIVertex& q0, const engine::ui::UIVertex& q1,
                                           const engine::ui::UIVertex& q2, const engine::ui::UIVertex& q3, float s,
                                           float t);
  /// Cuts every quad of the triangle stream into cells; a last group of one to four vertices is an error.
  void SubdivideMesh(std::vector<engine::ui::UIVertex>& list);
  /// Appends the cells of the quad at `start` .. `start` + 3 to `list`, in the quad's winding.
  void SubdivideQuad(std::vector<engine::ui::UIVertex>& list, size_t start) const;
  /// Solves a x1 + b x2 = r1, c x1 + d x2 = r2 by eliminating x1 with the first row.
  static std::pair<engine::Vector3, engine::Vector3> Solve2x2(float a, float b, float c, float d, engine::Vector3 r1,
                                                              engine::Vector3 r2);

  /// A point of the graphic's local space in the rect's normalised coordinates. On an axis where the rect has no
  /// size the coordinate is `fallback`'s.
  engine::Vector3 Normalize(engine::Vector3 p, engine::Vector3 fallback = {}) const;
  engine::Vector3 Denormalize(engine::Vector3 n) const;

  engine::ui::RectTransform* rectTransform() const;
  engine::ui::Graphic* targetGraphic() const;
  CurvedGraphicEffect* referenceEffect() const { return referenceEffect_.Get(); }
  void SetReferenceEffect(CurvedGraphicEffect* effect) { referenceEffect_ = effect; }
  /// Element 0 is the lower curve, element 1 the upper one.
  engine::List<engine::Ref<CurveHandle>>& handles() { return handles_; }
  engine::List<ui_controls::Vector3ArrayWrapper>& normalizedHandlePoints() { return normalizedHandlePoints_; }

  /// When false the effect only cuts the mesh into cells.
  bool applyCurve = true;
  /// Keeps the curves' normalised shape when the rect changes size.
  bool keepHandlesOnResize = true;
  /// A cell's side is at most 100 / resolution units; 0, or a value that is not finite, leaves every quad whole.
  float resolution = 5;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

  engine::Ref<engine::ui::RectTransform> rectTransform_;
  engine::Ref<engine::ui::Graphic> targetGraphic_;

 private:
  engine::Ref<CurvedGraphicEffect> referenceEffect_;
  engine::List<engine::Ref<CurveHandle>> handles_;
  engine::List<ui_controls::Vector3ArrayWrapper> normalizedHandlePoints_;
  std::vector<engine::ui::UIVertex> quadScratch_;  ///< Quads during a rebuild; empty between rebuilds.
};

}  // namespace ui_graphics
