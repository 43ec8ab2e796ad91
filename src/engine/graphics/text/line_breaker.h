#pragma once
// Where lines may end: the Unicode line-breaking rules (so between CJK characters too), except that Korean keeps
// its words whole and breaks at spaces, as Korean is set, and that no Japanese line starts with a small kana.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class LineBreak : uint8_t {
  None,     ///< The line may not end after this code point.
  Allowed,  ///< It may.
  Must,     ///< It must: a line feed or another hard break.
};

/// One entry for each code point of `text`: whether a line may end after it. Code points marked `skip` (markup) are
/// left out of the rules, as though absent, and never end a line themselves.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, const std::vector<bool>& skip);

}  // namespace engine
