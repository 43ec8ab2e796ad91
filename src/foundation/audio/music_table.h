#pragma once
// The music of each world (0..4) and of the menus (kMenu), by name; a music key is the music
// prefix followed by the name.
#include <map>
#include <string>

namespace foundation {

class MusicTable {
 public:
  static constexpr int kMenu = 99;
  /// std::out_of_range for an index without an entry.
  static const std::string& Get(int index) { return Entries().at(index); }
  static const std::map<int, std::string>& Entries();
};

}  // namespace foundation
