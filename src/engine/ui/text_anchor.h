#pragma once

namespace engine::ui {

/// Where content sits in a rectangle: rows from the top, columns from the left.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

}  // namespace engine::ui
