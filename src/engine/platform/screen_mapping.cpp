/*
 * Fits a design rectangle of fixed shape into the drawable and converts points between window,
 * drawable and design coordinates. Compute settles the viewport, and the conversions afterwards
 * read only the stored fields. A window point passes through drawable pixels, where its y axis is
 * turned over, before the viewport's offset and scale are applied; the way back runs the same
 * steps in reverse.
 */
#include "engine/platform/screen_mapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Drawable pixels for one window point, per axis.
Vector2 PixelsPerPoint(const ScreenMapping& m) {
  // A window without area gets a ratio of 1, which avoids dividing by zero here.
  if (m.windowSize.x <= 0 || m.windowSize.y <= 0) return {1, 1};
  return {static_cast<float>(m.drawableSize.x) / static_cast<float>(m.windowSize.x),
          static_cast<float>(m.drawableSize.y) / static_cast<float>(m.windowSize.y)};
}
}  // namespace

ScreenMapping ScreenMapping::Compute(Vector2Int designSize, Vector2Int windowSize, Vector2Int drawableSize) {
  ScreenMapping m;
  // Both sides are raised to at least 1 because they are divisors below and in the conversions.
  m.designSize = {std::max(designSize.x, 1), std::max(designSize.y, 1)};
  m.windowSize = windowSize;
  m.drawableSize = drawableSize;
  // The viewport stays empty here, and PixelToDesign answers an empty viewport with a zero vector.
  if (drawableSize.x <= 0 || drawableSize.y <= 0) return m;
  double scale = std::min(static_cast<double>(drawableSize.x) / m.designSize.x,
                          static_cast<double>(drawableSize.y) / m.designSize.y);
  // A 1080x1920 design in a 1920x1080 drawable gives scale 0.5625, so w is 607.5 rounded to 608, h
  // is 1080 and the left bar is (1920 - 608) / 2 = 656.
  int w = std::clamp(static_cast<int>(std::lround(m.designSize.x * scale)), 1, drawableSize.x);
  int h = std::clamp(static_cast<int>(std::lround(m.designSize.y * scale)), 1, drawableSize.y);
  m.viewport = {(drawableSize.x - w) / 2, (drawableSize.y - h) / 2, w, h};
  return m;
}

float ScreenMapping::scale() const { return static_cast<float>(viewport.width) / static_cast<float>(designSize.x); }

Vector2 ScreenMapping::PixelToDesign(Vector2 pixel) const {
  if (viewport.width <= 0 || viewport.height <= 0) return {};
  return {(pixel.x - static_cast<float>(viewport.x)) * static_cast<float>(designSize.x) /
              static_cast<float>(viewport.width),
          (pixel.y - static_cast<float>(viewport.y)) * static_cast<float>(designSize.y) /
              static_cast<float>(viewport.height)};
}

Vector2 ScreenMapping::DesignToPixel(Vector2 design) const {
  return {
      static_cast<float>(viewport.x) + design.x * static_cast<float>(viewport.width) / static_cast<float>(designSize.x),
      static_cast<float>(viewport.y) +
          design.y * static_cast<float>(viewport.height) / static_cast<float>(designSize.y)};
}

Vector2 ScreenMapping::WindowToDesign(Vector2 windowPoint) const {
  Vector2 ppp = PixelsPerPoint(*this);
  return PixelToDesign({windowPoint.x * ppp.x, static_cast<float>(drawableSize.y) - windowPoint.y * ppp.y});
}

Vector2 ScreenMapping::DesignToWindow(Vector2 design) const {
  Vector2 ppp = PixelsPerPoint(*this);
  Vector2 pixel = DesignToPixel(design);
  return {pixel.x / ppp.x, (static_cast<float>(drawableSize.y) - pixel.y) / ppp.y};
}

Vector2 ScreenMapping::WindowDeltaToDesign(Vector2 windowDelta) const {
  // Subtracting two mapped points cancels the bar offset and the drawable height, leaving only the
  // scale and the flipped y.
  Vector2 a = WindowToDesign({0, 0});
  Vector2 b = WindowToDesign(windowDelta);
  return b - a;
}

}  // namespace engine
