#pragma once
// Content keys that the screens load by key.
#include <string_view>

namespace screens::screen_keys {

/// The one star picture of the star meter and the result panels; the menus' root preloads it too.
inline constexpr std::string_view kStarSprite = "screens/hud/star";

}  // namespace screens::screen_keys
