/*
 * Sizes a panel to its text and places it by the pointer, in world space through the canvas's
 * camera. Start looks up the canvas, camera and text and hides the panel; until it has found a
 * camera-rendered canvas, SetTooltip and HideTooltip do nothing. SetTooltip and, while shown is
 * set, Update both go through PositionNearPointer, which is also what makes the panel visible.
 */
#include "ui_controls/tooltips/cursor_tooltip.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/input/input.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Vector3;

namespace {
constexpr float kPointerGap = 30;  ///< Pixels between the pointer and the tooltip's anchor point.
}  // namespace

void CursorTooltip::Describe(engine::TypeInfo<CursorTooltip>& type) {
  type.Method("SetTooltip", &CursorTooltip::SetTooltip).Method("HideTooltip", &CursorTooltip::HideTooltip);
}

void CursorTooltip::Start() {
  if (auto* canvas = GetComponentInParent<ui::Canvas>(true)) {
    uiCamera = canvas->worldCamera;
    canvasRenderMode = canvas->renderMode();
  }
  panelRect = dynamic_cast<ui::RectTransform*>(&transform());
  tooltipText = GetComponentInChildren<ui::Text>(true);
  shown = false;
  // The offset is subtracted from the pointer, so a negative one moves the panel up: a pointer at
  // y 200 gives 230.
  offsetY = -kPointerGap;
  offsetX = 0;
  gameObject().SetActive(false);
}

void CursorTooltip::Update() {
  if (shown && active()) PositionNearPointer();
}

void CursorTooltip::SetTooltip(std::string text) {
  if (!active() || !tooltipText || !panelRect) return;
  tooltipText->SetText(std::move(text));
  // The size has to be set before positioning, which reads it back to work out the edge limits.
  panelRect->SetSizeDelta({tooltipText->preferredWidth() + kMarginX, tooltipText->preferredHeight() + kMarginY});
  PositionNearPointer();
}

void CursorTooltip::HideTooltip() {
  if (!active()) return;
  gameObject().SetActive(false);
  shown = false;
}

void CursorTooltip::PositionNearPointer() {
  if (!uiCamera || !panelRect) return;
  const engine::Camera& camera = *uiCamera;
  const Vector3 p = engine::Input::mousePosition() - Vector3(offsetX, offsetY, 0);
  Vector3 w = camera.ViewportToWorldPoint(camera.ScreenToViewportPoint(p));
  panelWidth = panelRect->sizeDelta().x;
  panelHeight = panelRect->sizeDelta().y;
  // Kept inside the view: the panel's centre stays half its size (and a margin above) in from each edge.
  const Vector3 lower = camera.ViewportToWorldPoint({0, 0, 0}), upper = camera.ViewportToWorldPoint({1, 1, 0});
  // Sizes are in the panel's own units; the accumulated scale turns them, and the edge margin,
  // into world units. At a scale of 0.01 the margin of 35 becomes 0.35.
  const engine::Vector3 scale = transform().lossyScale();
  const float halfWidth = panelWidth * 0.5f * scale.x, halfHeight = panelHeight * 0.5f * scale.y;
  const float margin = kEdgeMargin * scale.y;
  // Clamped only if the panel fits, since otherwise the lower limit would pass the upper one. In a
  // view from -10 to 10, a half width of 3 keeps x within -7 to 7.
  if (upper.x - lower.x > 2 * halfWidth) w.x = engine::Mathf::Clamp(w.x, lower.x + halfWidth, upper.x - halfWidth);
  if (upper.y - lower.y > 2 * halfHeight + margin)
    w.y = engine::Mathf::Clamp(w.y, lower.y + halfHeight, upper.y - halfHeight - margin);
  transform().SetPosition({w.x, w.y, 0});
  gameObject().SetActive(true);
  shown = true;
}

}  // namespace ui_controls
