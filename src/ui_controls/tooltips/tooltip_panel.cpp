/*
 * Shows a text panel at the pointer in two stages, because the size of a new text is known only
 * after a layout pass. SetTooltip and SetTooltipLines measure the screen, set inUse, store the
 * text and activate the parent at a first position. The next Update sees inUse, lays out and
 * resizes the panel, makes it opaque enough to see, and then positions it again with the new size.
 * Later frames only follow the pointer, and only on a camera-rendered canvas.
 */
#include "ui_controls/tooltips/tooltip_panel.h"

#include "engine/core/game_object.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Vector3;

namespace {
/// Screen pixels over reference units; 1 when the scaler has no reference.
float Ratio(int screen, float reference) { return reference > 0 ? static_cast<float>(screen) / reference : 1.0f; }

// Takes the colour by value and replaces only its alpha, so hiding and showing keep the tint.
engine::Color WithAlpha(engine::Color c, float a) {
  c.a = a;
  return c;
}
}  // namespace

void TooltipPanel::Describe(engine::TypeInfo<TooltipPanel>& type) {
  using T = TooltipPanel;
  type.Field("textMarginX", &T::textMarginX)
      .Field("textMarginY", &T::textMarginY)
      .Field("tooltipText", &T::tooltipText)
      .Field("contentLayout", &T::contentLayout)
      .Field("panelRect", &T::panelRect)
      .Method("SetTooltip", &T::SetTooltip)
      .Method("SetTooltipText", &T::SetTooltipText)
      .Method("HideTooltip", &T::HideTooltip);
}

void TooltipPanel::Start() {
  if (engine::GameObject* cameraObject = engine::GameObject::Find(kCameraName))
    uiCamera = cameraObject->GetComponent<engine::Camera>();
  engine::Transform* parent = transform().parent();
  // The canvas is looked for on the grandparent alone. If it is not there, the render mode stays
  // at overlay, so Update does not follow the pointer and HideTooltip returns early.
  engine::Transform* grandparent = parent ? parent->parent() : nullptr;
  if (ui::Canvas* canvas = grandparent ? grandparent->gameObject().GetComponent<ui::Canvas>() : nullptr)
    canvasRenderMode = canvas->renderMode();
  if (panelRect) background = panelRect->gameObject().GetComponent<ui::Image>();
  shown = false;
  // Hidden by alpha as well as by the inactive parent: the parent is activated a step before the
  // layout is ready, and the content must stay invisible until then.
  HideVisual();
  if (parent) parent->gameObject().SetActive(false);
}

void TooltipPanel::Update() {
  // Layout comes first because positioning uses the scaled sizes it computes.
  ApplyLayout();
  if (shown && following()) PositionAtPointer();
}

void TooltipPanel::SetTooltip(std::string text) {
  MeasureScreen();
  SetText(std::move(text));
  // Still uses the sizes of the previous layout; the next Update corrects the position once the
  // new text is measured.
  PositionAtPointer();
}

void TooltipPanel::SetTooltipLines(const std::vector<std::string>& lines) {
  MeasureScreen();
  std::string joined;
  // Line feeds go between lines, not after the last: "a" and "b" give "a", a line feed, "b". An
  // empty list gives an empty text.
  for (size_t i = 0; i < lines.size(); ++i) joined += (i > 0 ? "\n" : "") + lines[i];
  SetText(std::move(joined));
  PositionAtPointer();
}

void TooltipPanel::SetText(std::string text) {
  if (tooltipText) tooltipText->SetText(std::move(text));
}

void TooltipPanel::HideTooltip() {
  if (!following() || IsDestroyed()) return;
  if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
  shown = false;
  HideVisual();
}

void TooltipPanel::MeasureScreen() {
  // Set before the camera check, so a new text is laid out even without a camera; the screen edges
  // and ratios then keep their earlier values.
  inUse = true;
  if (!uiCamera) return;
  screenLowerLeft = uiCamera->ViewportToScreenPoint({0, 0, 0});
  screenUpperRight = uiCamera->ViewportToScreenPoint({1, 1, 0});
  if (auto* scaler = transform().root().gameObject().GetComponent<ui::CanvasScaler>()) {
    // A screen 1080 pixels high over a reference height of 720 gives 1.5, so a panel 100 units
    // high counts as 150 pixels.
    heightRatio = Ratio(engine::Screen::height(), scaler->referenceResolution.y);
    widthRatio = Ratio(engine::Screen::width(), scaler->referenceResolution.x);
  }
}

void TooltipPanel::ApplyLayout() {
  if (!inUse) return;
  // Cleared before the reference check, so one request leads to one attempt, even if the panel or
  // layout is unset.
  inUse = false;
  if (!panelRect || !contentLayout) return;
  // The content was hidden until now, so its sizes are measured here rather than at the end of the frame.
  if (auto* contentRect = dynamic_cast<ui::RectTransform*>(&contentLayout->transform()))
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*contentRect);
  panelRect->SetSizeDelta({contentLayout->preferredWidth() + static_cast<float>(textMarginX),
                           contentLayout->preferredHeight() + static_cast<float>(textMarginY)});
  const engine::Vector2 size = panelRect->sizeDelta(), pivot = panelRect->pivot();
  scaledHeight = size.y * heightRatio;
  scaledWidth = size.x * widthRatio;
  // The distance in screen pixels from the panel's lower or left edge to its pivot: a scaled width
  // of 200 with pivot 0.5 gives 100.
  pivotHeight = scaledHeight * pivot.y;
  pivotWidth = scaledWidth * pivot.x;
  ShowVisual();
}

void TooltipPanel::ShowVisual() {
  if (tooltipText) tooltipText->SetColor(WithAlpha(tooltipText->color(), 1));
  if (background) background->SetColor(WithAlpha(background->color(), kBackgroundAlpha));
}

void TooltipPanel::HideVisual() {
  if (tooltipText) tooltipText->SetColor(WithAlpha(tooltipText->color(), 0));
  if (background) background->SetColor(WithAlpha(background->color(), 0));
}

void TooltipPanel::PositionAtPointer() {
  if (!uiCamera || !panelRect) return;
  const engine::Camera& camera = *uiCamera;
  const engine::Vector2 pivot = panelRect->pivot();
  Vector3 v = camera.ScreenToViewportPoint(engine::Input::mousePosition());
  auto screen = [&] { return camera.ViewportToScreenPoint(v); };
  // Replaces one screen coordinate of v and writes back only that axis, leaving the other axis and
  // the depth as they were.
  auto moveTo = [&](int axis, float value) {
    Vector3 s = screen();
    s[axis] = value;
    v[axis] = camera.ScreenToViewportPoint(s)[axis];
  };
  // Right edge: the panel reaches 1 - pivot of its width to the right of the pointer.
  float x = screen().x;
  // With x 1850, width 200, pivot 0.5 and the edge at 1920, far is 1950 and o is -30. As 75 is not
  // below -30, o becomes 100 - 400 = -300, and the panel, now at x 1550, spans 1450 to 1650.
  if (const float far = x + scaledWidth * (1 - pivot.x); far > screenUpperRight.x) {
    float o = screenUpperRight.x - far;
    if (!(0.75f * pivotWidth < o)) o = pivotWidth - 2 * scaledWidth;
    moveTo(0, x + o);
  }
  // Read again, so the left edge is tested against the position after any move from the right
  // edge.
  x = screen().x;
  if (const float near = x - scaledWidth * pivot.x; near < screenLowerLeft.x) {
    const float u = screenLowerLeft.x - near;
    // With x 50, width 200, pivot 0.5 and the edge at 0, u is 50; 75 - 200 is not above it, so x
    // becomes 450 and the panel spans 350 to 550.
    moveTo(0, 0.75f * pivotWidth - scaledWidth > u ? x + u : x + 2 * scaledWidth);
  }
  float y = screen().y;
  // The vertical edges follow the same scheme with height and y, the top first and then the
  // bottom.
  if (const float far = y + scaledHeight - scaledHeight * pivot.y; far > screenUpperRight.y) {
    float o = screenUpperRight.y - far;
    if (!(0.75f * pivotHeight < o)) o = pivotHeight - 2 * scaledHeight;
    moveTo(1, y + o);
  }
  y = screen().y;
  if (const float near = y - scaledHeight * pivot.y; near < screenLowerLeft.y) {
    const float u = screenLowerLeft.y - near;
    moveTo(1, 0.75f * pivotHeight - scaledHeight > u ? y + u : y + 2 * scaledHeight);
  }
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  Vector3 world = camera.ViewportToWorldPoint(v);
  world.z = 0;
  // The parent is what moves and becomes active; the panel goes along as part of it.
  parent->SetPosition(world);
  parent->gameObject().SetActive(true);
  shown = true;
}

}  // namespace ui_controls
