/*
 * Holds the fixed table from world index to music name, built on the first call and shared by
 * reference afterwards.
 */
#include "foundation/audio/music_table.h"

namespace foundation {

const std::map<int, std::string>& MusicTable::Entries() {
  static const std::map<int, std::string> entries = {{0, "first_steps"},  {1, "green_hills"}, {2, "deep_caves"},
                                                     {3, "cloud_towers"}, {4, "star_fields"}, {kMenu, "menu"}};
  return entries;
}

}  // namespace foundation
