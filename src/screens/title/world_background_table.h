#pragma once
// Which background the title shows for a world: several worlds share one.
#include <string_view>

namespace screens {

class WorldBackgroundTable {
 public:
  static constexpr int kWorldCount = 10;
  /// The background name of `world`. A world without an entry gets world 0's background.
  static std::string_view NameOf(int world);
};

}  // namespace screens
