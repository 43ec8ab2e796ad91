/*
 * Places a line of text at a point worked out from the object's position on the screen, then draws
 * it through the immediate-mode label call with a style built afresh on each repaint.
 */
#include "engine/ui/gui_text.h"

#include "engine/core/transform.h"
#include "engine/graphics/screen.h"
#include "engine/ui/gui.h"

namespace engine::ui {

void GuiText::Describe(TypeInfo<GuiText>& type) {
  type.Field("text", &GuiText::text)
      .Field("fontSize", &GuiText::fontSize)
      .Field("color", &GuiText::color)
      .Field("anchor", &GuiText::anchor)
      .Field("pixelOffset", &GuiText::pixelOffset);
}

void GuiText::OnGUI() {
  // Other GUI events would only repeat the measuring for nothing drawn.
  if (Gui::eventType() != GuiEventType::Repaint || text.empty()) return;
  GuiStyle style;
  style.fontSize = fontSize;
  style.textColor = color;
  style.alignment = anchor;
  style.clipping = TextClipping::Overflow;
  style.padding = 0;
  const float width = detail::GuiTextWidth(text, style);
  const float height = fontSize * 1.3f;
  const Vector3 at = transform().position();
  const Vector2 point(at.x * static_cast<float>(Screen::width()) + pixelOffset.x,
                      at.y * static_cast<float>(Screen::height()) + pixelOffset.y);
  // Column and row of the anchor: 0 left or top, 1 centre, 2 right or bottom.
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  // Rect y is the lower edge: an upper anchor (row 0) drops it a full height below the point, a
  // lower one (row 2) leaves it there.
  const Rect rect(point.x - width * 0.5f * static_cast<float>(column), point.y - height * (1 - 0.5f * row), width,
                  height);
  Gui::Label(rect, text, style);
}

}  // namespace engine::ui
