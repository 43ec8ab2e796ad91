#pragma once
// A tooltip panel that follows the pointer, sized to its content, faded in and kept on the screen.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ui_controls {

/// Sits two levels below a canvas that renders with a camera; the panel's parent is what shows and hides. A new
/// text resizes the panel on the next frame (to the content's preferred size plus the margins) and fades it in;
/// while shown, it follows the pointer and moves back onto the screen at an edge. Edges are in screen pixels,
/// sizes scaled by the canvas scaler's reference resolution.
class TooltipPanel final : public engine::Behaviour {
 public:
  /// The object whose camera converts between the screen and the canvas.
  static constexpr const char* kCameraName = "UI Camera";
  static constexpr float kBackgroundAlpha = 0.8f;

  static void Describe(engine::TypeInfo<TooltipPanel>& type);

  void Start() override;
  void Update() override;

  void SetTooltip(std::string text);
  void SetTooltipText(std::string text) { SetTooltip(std::move(text)); }
  /// The lines joined by line feeds.
  void SetTooltipLines(const std::vector<std::string>& lines);
  void HideTooltip();

  int textMarginX = 0;  ///< Added to the content's preferred width.
  int textMarginY = 0;  ///< Added to the content's preferred height.
  engine::Ref<engine::ui::Text> tooltipText;
  engine::Ref<engine::ui::LayoutGroup> contentLayout;
  engine::Ref<engine::ui::RectTransform> panelRect;
  engine::Ref<engine::ui::Image> background;
  bool inUse = false;  ///< A new text arrived; the next frame resizes the panel.
  bool shown = false;
  engine::ui::RenderMode canvasRenderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
  engine::Ref<engine::Camera> uiCamera;
  engine::Vector3 screenLowerLeft;
  engine::Vector3 screenUpperRight;
  float heightRatio = 0;  ///< Screen pixels a canvas unit, vertically.
  float widthRatio = 0;
  float pivotHeight = 0;
  float pivotWidth = 0;
  float scaledHeight = 0;  ///< The panel's height in screen pixels.
  float scaledWidth = 0;

 private:
  bool following() const { return canvasRenderMode == engine::ui::RenderMode::ScreenSpaceCamera; }
  void MeasureScreen();
  void ApplyLayout();
  void ShowVisual();
  void HideVisual();
  void PositionAtPointer();
  void SetText(std::string text);
};

}  // namespace ui_controls
