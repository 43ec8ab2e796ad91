#pragma once
// Child paths of the gameplay HUD, relative to its root, and the tag the tutorial finds it by.
#include <string_view>

namespace screens::hud_names {

inline constexpr std::string_view kHudTag = "Hud";
inline constexpr std::string_view kPausePanel = "PausePanel";
inline constexpr std::string_view kWaitPanel = "WaitPanel";
inline constexpr std::string_view kFailPanel = "FailPanel";
inline constexpr std::string_view kCompletePanel = "CompletePanel";
/// The options screen opened from the pause panel; the back key leaves it to the options' own handler.
inline constexpr std::string_view kSecondaryPanel = "OptionsPanel";
inline constexpr std::string_view kButtonBar = "TopBar";
inline constexpr std::string_view kBarButtonA = "PauseButton";
inline constexpr std::string_view kBarButtonB = "RestartButton";
/// The icon child of either bar button.
inline constexpr std::string_view kBarIcon = "Icon";
/// The three star images of the star meter (and of the result panel's star row).
inline constexpr std::string_view kStarNames[3] = {"Star1", "Star2", "Star3"};

}  // namespace screens::hud_names
