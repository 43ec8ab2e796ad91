#include "engine/graphics/text/line_breaker.h"

#include <linebreak.h>

#include <string>

namespace engine {

namespace {

bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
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
      // Korean words stay whole; a word too long for its line is still split by the layout.
      if (v + 1 < visible.size() && IsHangul(visible[v]) && IsHangul(visible[v + 1])) kind = LineBreak::None;
    }
    out[origin[v]] = kind;
  }
  return out;
}

}  // namespace engine
