#pragma once
// A simple tooltip: a panel sized to its text plus a margin, shown just above the pointer.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ui_controls {

/// Sits on the tooltip panel itself, on a canvas that renders with a camera; on other canvases it ignores its
/// operations. While shown it follows the pointer, 30 pixels above it, kept inside the camera's view.
class CursorTooltip final : public engine::Behaviour {
 public:
  /// Added to the text's preferred size.
  static constexpr float kMarginX = 40, kMarginY = 25;
  /// Kept between the panel's top and the view's edge, besides half its height, in world units.
  static constexpr float kEdgeMargin = 35;

  static void Describe(engine::TypeInfo<CursorTooltip>& type);

  void Start() override;
  void Update() override;
  void SetTooltip(std::string text);
  void HideTooltip();

  engine::Ref<engine::ui::Text> tooltipText;
  engine::Ref<engine::ui::RectTransform> panelRect;
  bool shown = false;
  float panelWidth = 0;
  float panelHeight = 0;
  float offsetY = 0;  ///< Subtracted from the pointer's y; -30 from start.
  float offsetX = 0;  ///< Subtracted from the pointer's x.
  engine::ui::RenderMode canvasRenderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
  engine::Ref<engine::Camera> uiCamera;

 private:
  bool active() const { return canvasRenderMode == engine::ui::RenderMode::ScreenSpaceCamera; }
  void PositionNearPointer();
};

}  // namespace ui_controls
