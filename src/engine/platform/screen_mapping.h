#pragma once
// The fixed design screen shown letterboxed inside a window of any shape.
#include "engine/core/vector.h"

namespace engine {

/// A rectangle of whole pixels; for the screen, the origin is the lower left as GL counts.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
  bool Contains(Vector2Int p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

/// Maps between the window and the design screen. The design screen is scaled uniformly to the largest size that
/// fits the drawable and centred, leaving bars on two sides. Window points are the window system's coordinates
/// (origin top left, possibly coarser than pixels on high-DPI screens); drawable pixels and design pixels both have
/// their origin at the lower left.
struct ScreenMapping {
  Vector2Int designSize{1080, 1920};
  Vector2Int windowSize;    ///< Points.
  Vector2Int drawableSize;  ///< Real pixels.
  PixelRect viewport;       ///< Where the design screen lands, in drawable pixels.

  static ScreenMapping Compute(Vector2Int designSize, Vector2Int windowSize, Vector2Int drawableSize);

  /// Drawable pixels for one design pixel.
  float scale() const;
  Vector2 PixelToDesign(Vector2 pixel) const;
  Vector2 DesignToPixel(Vector2 design) const;
  Vector2 WindowToDesign(Vector2 windowPoint) const;
  Vector2 DesignToWindow(Vector2 design) const;
  /// A motion in window points as a motion in design pixels (y flipped to point up).
  Vector2 WindowDeltaToDesign(Vector2 windowDelta) const;
};

}  // namespace engine
