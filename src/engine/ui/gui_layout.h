#pragma once
// Controls of the immediate-mode GUI placed one below another in an area, or side by side in a horizontal group.
// Each control takes its style's fixed height; in a horizontal group a control takes its text's width (or the
// width it is given), and a slider takes the rest of the row. A scroll view scrolls what lies between its begin
// and end, by dragging inside it or by the mouse wheel. Controls answer the pointer (the first finger, which the
// left mouse button is) in the repaint event, once a frame: a button reports a press that went down and came up
// on it, and a press that moves past a few pixels inside a scroll view scrolls it instead. Like the rest of the
// GUI, these work only inside OnGUI.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/ui/gui_style.h"

namespace engine::ui {

struct GuiLayoutOption {
  enum class Kind { Width, Height, MaxHeight };
  Kind kind;
  float value;
};

class GuiLayout {
 public:
  using Options = std::initializer_list<GuiLayoutOption>;

  static GuiLayoutOption Width(float pixels) { return {GuiLayoutOption::Kind::Width, pixels}; }
  static GuiLayoutOption Height(float pixels) { return {GuiLayoutOption::Kind::Height, pixels}; }
  static GuiLayoutOption MaxHeight(float pixels) { return {GuiLayoutOption::Kind::MaxHeight, pixels}; }

  /// `area` in screen pixels from the lower left; controls flow down from its top, a small margin inside its edges.
  static void BeginArea(Rect area);
  static void EndArea();
  static void BeginHorizontal(Options options = {});
  static void EndHorizontal();
  /// Returns the scroll position (y grows as the content moves up), updated by this frame's input.
  static Vector2 BeginScrollView(Vector2 scrollPosition, Options options = {});
  static void EndScrollView();

  static void Label(std::string_view text, Options options = {});
  static void Box(std::string_view text, Options options = {});
  /// True in the frame a press on it is let go on it.
  static bool Button(std::string_view text, Options options = {});
  /// The value, flipped in the frame a press on it is let go on it.
  static bool Toggle(bool value, std::string_view text, Options options = {});
  /// The value, following the pointer while a press on the slider is held; kept within the two ends.
  static float HorizontalSlider(float value, float left, float right, Options options = {});
  static void Space(float pixels);

  /// Where the last control was placed, in screen pixels from the lower left (zero in the layout event).
  static Rect LastRect();

  struct AreaScope {
    explicit AreaScope(Rect area) { BeginArea(area); }
    ~AreaScope() { EndArea(); }
    AreaScope(const AreaScope&) = delete;
    AreaScope& operator=(const AreaScope&) = delete;
  };
  struct HorizontalScope {
    explicit HorizontalScope(Options options = {}) { BeginHorizontal(options); }
    ~HorizontalScope() { EndHorizontal(); }
    HorizontalScope(const HorizontalScope&) = delete;
    HorizontalScope& operator=(const HorizontalScope&) = delete;
  };
  struct ScrollViewScope {
    explicit ScrollViewScope(Vector2 position, Options options = {})
        : scrollPosition(BeginScrollView(position, options)) {}
    ~ScrollViewScope() { EndScrollView(); }
    ScrollViewScope(const ScrollViewScope&) = delete;
    ScrollViewScope& operator=(const ScrollViewScope&) = delete;
    Vector2 scrollPosition;
  };
};

}  // namespace engine::ui
