#pragma once
// The game's screen: the fixed portrait design screen the window letterboxes. "Screen pixels" everywhere in the
// engine are this screen's, with the origin at its lower left, whatever the window's real size.
#include "engine/core/vector.h"

namespace engine {

enum class ScreenOrientation { Portrait };

class Screen {
 public:
  /// The design screen in design pixels: the window's while a graphics device draws into one, otherwise the size
  /// last set (1080 x 1920 to begin with).
  static int width();
  static int height();
  static Vector2Int size() { return {width(), height()}; }
  /// The size used when no window is open.
  static void SetDesignSize(Vector2Int size);

  /// Design pixels per inch of the phone the screen stands for.
  static float dpi();
  static void SetDpi(float dpi);
  /// The game is held upright only.
  static ScreenOrientation orientation() { return ScreenOrientation::Portrait; }
  /// The design screen is fixed; the window decides the real size. Kept for code that asks anyway.
  static void SetResolution(int /*width*/, int /*height*/, bool /*fullScreen*/) {}

  /// Real pixels of the window for one design pixel: the scale that pictures are rasterised at to be sharp. 1 with
  /// no window.
  static float pixelScale();
};

}  // namespace engine
