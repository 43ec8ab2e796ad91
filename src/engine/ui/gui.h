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

  /// Draws `texture` stretched over `position`, tinted by `color()`. A null texture draws nothing.
  static void DrawTexture(Rect position, Ref<Texture2D> texture);
};

}  // namespace engine::ui
