#pragma once
// The immediate-mode GUI: drawing from a behaviour's OnGUI, over everything else the frame drew, canvas overlays
// included. The engine sends OnGUI for a layout event and then a repaint event each frame; drawing calls draw in
// the repaint event and do nothing in the layout one. Each OnGUI call starts with a white colour and depth 0, and
// the depth it leaves places its drawing among the other calls': higher depths are drawn first, so lower ones lie
// on top; at equal depths, later calls lie on top. Rectangles are in screen pixels, origin at the lower left.
#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/graphics/texture.h"
#include "engine/ui/gui_style.h"

namespace engine::ui {

class Gui {
 public:
  /// The event OnGUI is being sent for. Like every call here, it throws std::logic_error outside OnGUI.
  static GuiEventType eventType();

  /// Multiplies what is drawn, alpha too.
  static Color color();
  static void SetColor(Color color);

  /// Where this call's drawing goes among the other OnGUI calls' drawing.
  static int depth();
  static void SetDepth(int depth);

  /// Whether controls answer input; disabled ones are drawn faded. Each OnGUI call starts enabled.
  static bool enabled();
  static void SetEnabled(bool enabled);

  /// The styles of the controls, shared by all calls; changes last.
  static GuiSkin& skin();

  /// Draws `texture` stretched over `position`, tinted by `color()`. A null texture draws nothing.
  static void DrawTexture(Rect position, Ref<Texture2D> texture);
  /// Draws `text` in `position` as `style` says.
  static void Label(Rect position, std::string_view text, const GuiStyle& style);
};

namespace detail {
/// For the layout controls: a filled rectangle and a text, tinted by the call's colour, cut to `clip` when given.
void GuiFill(Rect rect, Color color, const Rect* clip);
void GuiText(Rect rect, std::string_view text, const GuiStyle& style, Color tint, const Rect* clip);
/// The text's unwrapped width in pixels, padding included.
float GuiTextWidth(std::string_view text, const GuiStyle& style);
}  // namespace detail

}  // namespace engine::ui
