/*
 * Blends float and byte colours, formats them as text and parses HTML hex strings. Byte colours
 * are blended by widening to floats, running the float Lerp and narrowing again, so their results
 * pass through the clamping, truncating constructor.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/color.h"

namespace engine {

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
// A t outside 0..1 extrapolates, in alpha too, so channels can leave 0..1.
Color Color::LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
std::string Color::ToString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a); }
bool Color::TryParseHtml(std::string_view text, Color& out) {
  if (text.empty() || text[0] != '#') return false;
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour; eight digits overwrite it.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size(); i += 2) {
    int value = 0;
    for (size_t k = 0; k < 2; ++k) {
      char c = text[i + k];
      int digit = (c >= '0' && c <= '9')   ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    // For "#FF8000" the pair at i = 2 is '8','0', giving 8 * 16 + 0 = 128 in bytes[1].
    bytes[i / 2] = static_cast<uint8_t>(value);
  }
  // Written only once every digit has passed, so a failed parse leaves the caller's colour
  // unchanged.
  out = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}
Color32::Color32(const Color& c)
    : r(static_cast<uint8_t>(Mathf::Clamp01(c.r) * 255.0f)),
      g(static_cast<uint8_t>(Mathf::Clamp01(c.g) * 255.0f)),
      b(static_cast<uint8_t>(Mathf::Clamp01(c.b) * 255.0f)),
      a(static_cast<uint8_t>(Mathf::Clamp01(c.a) * 255.0f)) {}
Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
Color32 Color32::Lerp(Color32 a, Color32 b, float t) { return Color::Lerp(a, b, t); }

}  // namespace engine
