#pragma once
// How the immediate-mode GUI draws each kind of control: its text's size, colour, alignment and clipping, its
// padding and its fixed height. The skin's styles are shared by every OnGUI call, and a change to one lasts.
#include "engine/core/color.h"
#include "engine/graphics/text/text_generator.h"

namespace engine::ui {

/// What happens to text that does not fit its rectangle.
enum class TextClipping { Overflow, Clip };

struct GuiStyle {
  float fontSize = 30;
  Color textColor = Color::white();
  TextAnchor alignment = TextAnchor::MiddleLeft;
  TextClipping clipping = TextClipping::Clip;
  float padding = 10;                    ///< Pixels between the rectangle's edge and the text, on every side.
  float fixedHeight = 56;                ///< Pixels a control of this style takes in a layout.
  Color background = Color(0, 0, 0, 0);  ///< Filled behind the text; clear draws nothing.
};

struct GuiSkin {
  GuiSkin();
  GuiStyle label;
  GuiStyle button;
  GuiStyle toggle;
  GuiStyle box;
  GuiStyle slider;
};

}  // namespace engine::ui
