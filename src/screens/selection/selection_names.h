#pragma once
// Names and keys shared by the pieces of the world and level selection: child names that the scene gives its
// objects, the content keys of its sprites and the texts its labels are made of.
#include <string>
#include <string_view>

namespace screens::selection {

/// The selection's click player, a scene object.
inline constexpr std::string_view kClickPlayerObject = "Clicks";
/// The child that holds pages, under the screen, the level panel's snap holder and the world pager.
inline constexpr std::string_view kPagesContainer = "Pages";
/// The level panel's pager object, child of the panel.
inline constexpr std::string_view kSnapHolder = "Snap";
/// The world pager and the world-list popup's pager, scene objects found by name.
inline constexpr std::string_view kWorldPagerObject = "WorldPager";
inline constexpr std::string_view kPopupPagerObject = "PopupPager";
/// Where the world pager finds its dots, from the root of its hierarchy.
inline constexpr std::string_view kDotsPath = "WorldBar/Dots";

// A level grid's three containers and the children of its buttons.
inline constexpr std::string_view kConnectorContainer = "Connectors";
inline constexpr std::string_view kMainContainer = "Main";
inline constexpr std::string_view kExtraContainer = "Extra";
/// A container whose name holds this holds extra levels.
inline constexpr std::string_view kExtraMarker = "Extra";
inline constexpr std::string_view kNumberText = "Number";
inline constexpr std::string_view kRewardMarker = "Reward";
inline constexpr std::string_view kStarContainer = "Stars";
inline constexpr std::string_view kStarNames[3] = {"Star1", "Star2", "Star3"};
/// A level button's picture and label (the level page's title has the label's name too).
inline constexpr std::string_view kLevelImage = "Picture";
inline constexpr std::string_view kTitleText = "Title";

// The level page.
/// A level page's name, + "W-L", so that scripts and logs can tell the pages apart.
inline constexpr std::string_view kPageName = "Page";
/// The level result panel, on its plate.
inline constexpr std::string_view kResultChild = "Plate/Result";
inline constexpr std::string_view kPictureFrame = "Frame";
inline constexpr std::string_view kCaptionPath = "Header/Caption";
inline constexpr std::string_view kRewardPath = "Header/Reward";
inline constexpr std::string_view kRewardIcon = "Icon";
/// A world button's icon.
inline constexpr std::string_view kIconPath = "Badge/Icon";
/// The world list's child that holds its buttons.
inline constexpr std::string_view kWorldListContent = "Buttons";

// Content keys.
/// A world's map, and the world buttons' icon: + the world's content key.
inline constexpr std::string_view kBackgroundPrefix = "screens/selection/world_";
inline constexpr std::string_view kStarKey = "screens/selection/star";
/// A level button's mark of the collectible once it is taken.
inline constexpr std::string_view kRewardKey = "screens/selection/reward";
/// A level page's mark of the collectible still to take.
inline constexpr std::string_view kPageRewardKey = "screens/selection/reward_empty";
/// The level picture of world {0}, level {1}.
inline constexpr std::string_view kPictureKeyFormat = "screens/selection/levels/{0}-{1}";
/// The popup's icons, from the engine's resources.
inline constexpr std::string_view kPopupIconPrefix = "screens/selection/icon_";

// Texts.
inline constexpr std::string_view kCounterSeparator = "/";
inline constexpr std::string_view kLevelSeparator = "-";
inline constexpr std::string_view kExtraSeparator = "+";
inline constexpr std::string_view kTitleJoiner = "  ";
inline constexpr std::string_view kWorldZeroTitle = "\u2605";
// A world's label: "<World> 1 · name", world 0 "<Tutorial> · name"; the popup puts the name on a line of its own.
/// Between the world word and the number.
inline constexpr std::string_view kWorldNumberJoiner = " ";
inline constexpr std::string_view kWorldSeparator = " \u00b7 ";
inline constexpr std::string_view kPopupSeparator = "\n";
/// Key of the word before a world's number (fourth string table).
inline constexpr std::string_view kWorldWordKey = "World";
inline constexpr std::string_view kLockedLabel = "?";
inline constexpr std::string_view kWorldEntryLabel = "\u2605";
/// Key of the word shown for world 0 in a level label (first string table).
inline constexpr std::string_view kWorldZeroWordKey = "Tutorial";
inline constexpr int kWorldEntryLevel = 9999;

}  // namespace screens::selection
