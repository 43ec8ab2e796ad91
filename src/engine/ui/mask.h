#pragma once
#include "engine/ui/i_canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class Graphic;

/// Shows what is below it only where its graphic is drawn (where the graphic's picture is not transparent), by
/// the stencil; masks nest, each inside the ones above, and apply to any material. Rays outside its rectangle do
/// not reach what is below it.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  static void Describe(TypeInfo<Mask>& type);

  /// Whether the mask's own graphic is seen, or only shapes the mask.
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value);
  Graphic* graphic() const;
  /// On, with a graphic that is on.
  bool MaskEnabled() const;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
