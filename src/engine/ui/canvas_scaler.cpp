/*
 * Works out a scale factor from the chosen mode and pushes it, with a pixels-per-unit value, to
 * the canvas on the same object. This happens on enabling and again on each Update, so screen or
 * field changes are picked up without notifications. Canvases that are not root or are in world
 * space are left alone.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

void CanvasScaler::Describe(TypeInfo<CanvasScaler>& type) {
  using C = CanvasScaler;
  type.Field("uiScaleMode", &C::uiScaleMode)
      .Field("referencePixelsPerUnit", &C::referencePixelsPerUnit)
      .Field("scaleFactor", &C::scaleFactor)
      .Field("referenceResolution", &C::referenceResolution)
      .Field("screenMatchMode", &C::screenMatchMode)
      .Field("matchWidthOrHeight", &C::matchWidthOrHeight)
      .Field("physicalUnit", &C::physicalUnit)
      .Field("fallbackScreenDPI", &C::fallbackScreenDPI)
      .Field("defaultSpriteDPI", &C::defaultSpriteDPI);
}

float CanvasScaler::ComputeScaleFactor() const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
      const Vector2 screen = Canvas::screenSize();
      if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1;
      const float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
      switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at a match
          // of 0.5 give log values 1 and -1, blended to 0, so the factor is 1, where a plain
          // average would give 1.25.
          const float blended = Mathf::Lerp(std::log2(w), std::log2(h), matchWidthOrHeight);
          return std::exp2(blended);
        }
        case ScreenMatchMode::Expand:
          // The smaller ratio keeps the whole reference area on screen: 1600x600 against 800x600
          // gives ratios 2 and 1, so Expand picks 1 and Shrink picks 2.
          return Mathf::Min(w, h);
        case ScreenMatchMode::Shrink:
          return Mathf::Max(w, h);
      }
      return 1;
    }
    case ScaleMode::ConstantPhysicalSize: {
      const float dpi = Screen::dpi() > 0 ? Screen::dpi() : fallbackScreenDPI;
      float perInch = 1;
      switch (physicalUnit) {
        case Unit::Centimeters:
          perInch = 2.54f;
          break;
        case Unit::Millimeters:
          perInch = 25.4f;
          break;
        case Unit::Inches:
          perInch = 1;
          break;
        case Unit::Points:
          perInch = 72;
          break;
        case Unit::Picas:
          perInch = 6;
          break;
      }
      // Pixels per inch over units per inch gives pixels per unit: 96 dpi in points is 96 / 72,
      // about 1.33.
      return dpi / perInch;
    }
  }
  return 1;
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
  canvas->SetScaleFactor(ComputeScaleFactor());
  float pixelsPerUnit = referencePixelsPerUnit;
  if (uiScaleMode == ScaleMode::ConstantPhysicalSize && defaultSpriteDPI > 0) {
    const float dpi = Screen::dpi() > 0 ? Screen::dpi() : fallbackScreenDPI;
    // The density cancels against the one inside the scale factor, leaving reference *
    // defaultSpriteDPI / units per inch: 100 * 96 / 72 is about 133.3 in points on any screen.
    pixelsPerUnit = referencePixelsPerUnit * defaultSpriteDPI / dpi * ComputeScaleFactor();
  }
  canvas->SetReferencePixelsPerUnit(pixelsPerUnit);
}

void CanvasScaler::OnDisable() {
  if (Canvas* canvas = GetComponent<Canvas>()) {
    canvas->SetScaleFactor(1);
    canvas->SetReferencePixelsPerUnit(100);
  }
}

}  // namespace engine::ui
