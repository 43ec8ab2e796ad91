/*
 * Formats the components as text, with the hue in degrees.
 */
#include "ui_graphics/color_picker/hsv_value.h"

#include <fmt/format.h>

namespace ui_graphics {

std::string HsvValue::ToString() const { return fmt::format("HSV({:.3f}, {:.3f}, {:.3f})", h, s, v); }

}  // namespace ui_graphics
