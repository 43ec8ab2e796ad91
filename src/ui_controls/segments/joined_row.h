#pragma once
// What the segmented bar and the stepper share: pieces laid side by side across a row, separators between them,
// and sprites whose inner end caps are cut off so that the row reads as one piece.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

class JoinedRow {
 public:
  /// The width of a separator's rectangle, over its image's pixels per unit when it has an image.
  static float MeasureSeparator(const engine::ui::Graphic& separator);
  /// Gives `image` a copy of its sprite without the left and/or right end cap, kept alive in `owned`. Images
  /// without a sprite, and sprites without both a left and a right border, are left as they are.
  static void TrimEndCaps(engine::ui::Image& image, bool trimLeft, bool trimRight,
                          std::vector<std::unique_ptr<engine::Sprite>>& owned);
  /// Anchors `rect` at the parent's lower left and places it `inset` from the parent's left edge, `width` wide,
  /// and from the parent's top edge, `height` high.
  static void Place(engine::ui::RectTransform& rect, float inset, float width, float height);
  /// The separator called `name` under `row`, reused when there is one with a graphic, else a clone of
  /// `separatorTemplate`; named, active, and parented to the row.
  static engine::ui::Graphic* SeparatorFor(engine::ui::RectTransform& row, const engine::ui::Graphic& separatorTemplate,
                                           const std::string& name);
};

}  // namespace ui_controls
