#pragma once
// Child paths, content keys and string keys of the paged menu, declared once for its pieces.
#include <string>
#include <string_view>

namespace screens::pages {

// Under the menu screen's object: the two pages (siblings 1 and 2 of one parent).
inline constexpr std::string_view kFirstPagePath = "MainPage";
inline constexpr std::string_view kSecondPagePath = "ExtraPage";
// Under a page: its carousel root, the carousel under that, and its grid of world cards.
inline constexpr std::string_view kCarouselRootPath = "Carousel";
inline constexpr std::string_view kCarouselPath = "Cards";
inline constexpr std::string_view kGridRootPath = "Grid";
// Under the carousel's parent: the world picture. Under the carousel: its pager, and the cards under that.
inline constexpr std::string_view kWorldImagePath = "WorldPicture";
inline constexpr std::string_view kPagerPath = "Pager";
inline constexpr std::string_view kCardContainerPath = "Content";
// Under a world card: the grid of its level cards.
inline constexpr std::string_view kWorldCardGridPath = "Levels";
/// A tab's label child.
inline constexpr std::string_view kTabLabelName = "Label";

/// The picture of a world card: + the world's content key.
inline constexpr std::string_view kWorldArtPrefix = "pages/world_";

// Base-language keys of the string tables.
inline constexpr std::string_view kFirstPageKey = "Levels";
inline constexpr std::string_view kSecondPageKey = "Extra levels";
/// The second page's label once more than three worlds are open.
inline constexpr std::string_view kSecondPageManyKey = "Bonus levels";
/// World 0's title (fifth table), and the word before the number of the others (fourth table).
inline constexpr std::string_view kWorldZeroTitleKey = "Tutorial";
inline constexpr std::string_view kWorldTitleKey = "World";
inline constexpr std::string_view kWorldTitleSeparator = " ";
/// Unlocked worlds above which the second page's label changes, and above which the mode bar shows.
inline constexpr int kManyWorlds = 3;
inline constexpr int kModeBarWorlds = 2;

/// The names the builders give their cards, so that scripts and logs can tell them apart: world cards are
/// "WorldN", their level cards "CardW-L" and the carousel's cards "LevelW-L".
inline constexpr std::string_view kWorldCardName = "World";
inline constexpr std::string_view kLevelCardName = "Card";
inline constexpr std::string_view kCarouselCardName = "Level";
std::string CardName(std::string_view prefix, int world, int level);

/// The current language's word for a base text of the string tables; empty when no table has it.
std::string Translate(std::string_view key);

}  // namespace screens::pages
