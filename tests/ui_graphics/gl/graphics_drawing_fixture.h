#pragma once
// The headless 1080 x 1920 screen on which the UI graphics are drawn and probed, with the plain colours the probes
// look for.
#include "engine/graphics/headless_screen.h"
#include "engine/ui/ui_screen_fixture.h"

namespace fallwise::testing {

/// Colours the probes look for, all opaque.
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};
inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kOrange{200, 100, 50, 255};

class GraphicsDrawingTest : public UIScreenTest {
 protected:
  /// A component of type T on a rect at `rect` (pivot at its centre) from the screen's lower left.
  template <class T>
  T& Placed(engine::Rect rect) {
    engine::ui::RectTransform& rt = Box("Shape", rect);
    rt.SetLayout({0, 0}, {0, 0}, rect.center(), rect.size(), {0.5f, 0.5f});
    return rt.gameObject().AddComponent<T>();
  }
};

}  // namespace fallwise::testing
