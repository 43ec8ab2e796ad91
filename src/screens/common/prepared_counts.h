#pragma once
// The counts a level's panels show (moves, best moves, what the next star asks for), laid out ahead of time so
// that opening a panel in the middle of play rasterises no glyph.
#include <string_view>

#include "engine/ui/text.h"

namespace screens {

/// Counts from 0 below this are laid out: a level takes fewer moves than that.
inline constexpr int kPreparedCountLimit = 100;

/// Lays `text` out with `before` then each count, as the text would show them: every count below the limit where its
/// size is fitted (it may differ between one digit and two), else the ten digits.
void PrepareCounts(const engine::ui::Text& text, std::string_view before = {});

}  // namespace screens
