/*
 * Maps a world number to a background name through a fixed array indexed by world, with a bounds
 * check in front.
 */
#include "screens/title/world_background_table.h"

#include <array>

namespace screens {

namespace {
constexpr std::string_view kSteps = "steps";
constexpr std::string_view kWoods = "woods";
constexpr std::string_view kWorks = "works";
constexpr std::string_view kStarfall = "starfall";
constexpr std::string_view kCaves = "caves";
// The position is the world number, so worlds 4 and 5 both give "starfall". Raising kWorldCount
// without adding a name still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, WorldBackgroundTable::kWorldCount> kNames = {
    kSteps, kWoods, kWoods, kWorks, kStarfall, kStarfall, kWorks, kWorks, kCaves, kCaves};
}  // namespace

std::string_view WorldBackgroundTable::NameOf(int world) {
  // Valid worlds are 0 to 9; both -1 and 10 give "steps".
  if (world < 0 || world >= kWorldCount) return kNames[0];
  return kNames[static_cast<size_t>(world)];
}

}  // namespace screens
