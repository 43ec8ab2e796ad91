/*
 * Bundles the state tints with the multiplier and fade time that go with them, as a value that can
 * be compared and described field by field. A default-constructed block is already the default
 * look, which is what defaultColorBlock returns.
 */
#pragma once
#include "engine/core/color.h"
#include "engine/core/field_codec.h"

namespace engine::ui {

/// The tints of a selectable's states for the colour-tint transition.
struct ColorBlock {
  Color normalColor = Color::white();
  // Highlighted and selected share one default tint; pressed and disabled share a darker one and
  // differ only in alpha.
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  /// Multiplies every tint, for brightening past white.
  float colorMultiplier = 1;
  /// Seconds of unscaled time a tint change takes.
  float fadeDuration = 0.1f;

  static ColorBlock defaultColorBlock() { return {}; }
  // Colours are compared through Color::Equals, the two floats exactly. A new field must be added
  // both here and in Describe, or changes to it would go unnoticed by comparisons.
  bool operator==(const ColorBlock& o) const {
    return normalColor.Equals(o.normalColor) && highlightedColor.Equals(o.highlightedColor) &&
           pressedColor.Equals(o.pressedColor) && selectedColor.Equals(o.selectedColor) &&
           disabledColor.Equals(o.disabledColor) && colorMultiplier == o.colorMultiplier &&
           fadeDuration == o.fadeDuration;
  }

  static void Describe(RecordInfo<ColorBlock>& record) {
    record.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
  }
};

}  // namespace engine::ui
