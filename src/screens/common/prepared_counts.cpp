#include "screens/common/prepared_counts.h"

#include <string>

namespace screens {

void PrepareCounts(const engine::ui::Text& text, std::string_view before) {
  // At a size of its own every count is made of the same digits; a fitted size can differ with the count's length.
  const int limit = text.resizeTextForBestFit() ? kPreparedCountLimit : 10;
  std::string line(before);
  for (int count = 0; count < limit; ++count) {
    line.resize(before.size());
    line += std::to_string(count);
    text.Prepare(line);
  }
}

}  // namespace screens
