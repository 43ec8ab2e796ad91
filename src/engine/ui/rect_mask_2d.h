#pragma once
#include "engine/core/rect.h"
#include "engine/ui/i_canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

/// Clips what is below it to its rectangle (shrunk by `padding`), without the stencil: parts outside are cut
/// away and what lies wholly outside is not drawn at all. Clipping rectangles nest by intersection.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  static void Describe(TypeInfo<RectMask2D>& type);

  /// Left, bottom, right, top, in local units; positive values move the edges in.
  Vector4 padding() const { return padding_; }
  void SetPadding(Vector4 value);
  /// The clipping rectangle in the space of a canvas whose world-to-local matrix is given.
  Rect CanvasRect(const Matrix4x4& worldToCanvas) const;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  Vector4 padding_;
};

}  // namespace engine::ui
