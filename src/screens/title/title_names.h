#pragma once
// The fixed names the title menu's pieces find each other and their art by.
#include <string_view>

namespace screens::title_names {

// Scene objects found by name.
inline constexpr std::string_view kTitleScreenObject = "Title Screen";
inline constexpr std::string_view kClickPlayerObject = "Clicks";
inline constexpr std::string_view kMenuGroupObject = "Menu";
/// The child of the button bar whose button Back disables while the title reloads.
inline constexpr std::string_view kBackButtonChild = "Back";

// Animator parameters.
inline constexpr std::string_view kReadyBool = "Ready";
inline constexpr std::string_view kShowTrigger = "Show";
inline constexpr std::string_view kBackgroundTrigger = "Reveal";
inline constexpr std::string_view kPanelTrigger = "Settle";

// Content keys.
/// + the icon number of a bubble.
inline constexpr std::string_view kBubbleIconPrefix = "screens/title/bubble_icon_";
/// + a background name, then one of the two layer suffixes.
inline constexpr std::string_view kBackgroundPrefix = "screens/backgrounds/";
inline constexpr std::string_view kBackgroundFarSuffix = "_far";
inline constexpr std::string_view kBackgroundNearSuffix = "_near";
/// The two sprites every menu scene keeps loaded: the completed badge and the result star.
inline constexpr std::string_view kBadgeSprite = "screens/common/badge";
inline constexpr std::string_view kStarSprite = "screens/common/star";

// Base-language texts of the first string table.
inline constexpr std::string_view kBubbleLabelKeys[4] = {"Collection", "Levels", "Options", "More"};
inline constexpr std::string_view kQuitQuestionKey = "Quit the game?";
inline constexpr std::string_view kQuitKey = "Quit";
inline constexpr std::string_view kStayKey = "Stay";
/// What a bubble shows while it has no label.
inline constexpr std::string_view kFallbackLabel = "...";

}  // namespace screens::title_names
