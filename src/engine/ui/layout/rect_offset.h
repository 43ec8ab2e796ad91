/*
 * Holds four whole-number paddings with their sums per axis, and registers them as named fields.
 * Values are not clamped, so left 4 and right -1 make horizontal() 3.
 */
#pragma once
#include "engine/core/field_codec.h"

namespace engine::ui {

/// Padding inside a rectangle, in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;

  static void Describe(RecordInfo<RectOffset>& record) {
    record.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
  }
};

}  // namespace engine::ui
