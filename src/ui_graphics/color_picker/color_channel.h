#pragma once
// The channels of the picked colour that a view binds to.
namespace ui_graphics {

enum class ColorChannel { R = 0, G = 1, B = 2, A = 3, H = 4, S = 5, V = 6 };

}  // namespace ui_graphics
