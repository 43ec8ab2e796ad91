#include "engine/graphics/text/line_breaker.h"

#include <linebreak.h>

#include <string>

namespace engine {

namespace {

bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

// Small kana and the long vowel mark, which Japanese never starts a line with (the strict rule).
bool IsSmallKana(char32_t c) {
  switch (c) {
    case 0x3041:
    case 0x3043:
    case 0x3045:
    case 0x3047:
    case 0x3049:
    case 0x3063:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x308E:
    case 0x3095:
    case 0x3096:
    case 0x30A1:
    case 0x30A3:
    case 0x30A5:
    case 0x30A7:
    case 0x30A9:
    case 0x30C3:
    case 0x30E3:
    case 0x30E5:
    case 0x30E7:
    case 0x30EE:
    case 0x30F5:
    case 0x30F6:
    case 0x30FC:
      return true;
    default:
      return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70);
  }
}

bool IsNewline(char32_t c) {
  return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

void InitOnce() {
  static const bool done = [] {
    init_linebreak();
    return true;
  }();
  (void)done;
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, const std::vector<bool>& skip) {
  InitOnce();
  std::vector<LineBreak> out(text.size(), LineBreak::None);
  // The code points that take part, and where each came from.
  std::u32string visible;
  std::vector<size_t> origin;
  visible.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (i < skip.size() && skip[i]) continue;
    visible.push_back(text[i]);
    origin.push_back(i);
  }
  if (visible.empty()) return out;
  std::vector<char> breaks(visible.size());
  static_assert(sizeof(utf32_t) == sizeof(char32_t));
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(visible.data()), visible.size(), nullptr, breaks.data());
  for (size_t v = 0; v < visible.size(); ++v) {
    LineBreak kind = LineBreak::None;
    if (breaks[v] == LINEBREAK_MUSTBREAK) {
      // The rules end the text with a hard break; only a real newline there starts an empty last line.
      kind = v + 1 < visible.size() || IsNewline(visible[v]) ? LineBreak::Must : LineBreak::None;
    } else if (breaks[v] == LINEBREAK_ALLOWBREAK) {
      kind = LineBreak::Allowed;
      // Korean words stay whole (a word too long for its line is still split by the layout), and small kana
      // stay with the kana before them.
      if (v + 1 < visible.size() && ((IsHangul(visible[v]) && IsHangul(visible[v + 1])) || IsSmallKana(visible[v + 1])))
        kind = LineBreak::None;
    }
    out[origin[v]] = kind;
  }
  return out;
}

}  // namespace engine
