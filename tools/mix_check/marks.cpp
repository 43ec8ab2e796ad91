/*
 * Finds marks by name in a list whose order is the order of time.
 */
#include "marks.h"

namespace mix_check {

std::vector<Mark> Named(const std::vector<Mark>& marks, const std::string& name) {
  std::vector<Mark> out;
  for (const Mark& m : marks)
    if (m.name == name) out.push_back(m);
  return out;
}

bool Stretch(const std::vector<Mark>& marks, const std::string& name, double& from, double& to) {
  for (size_t i = 0; i < marks.size(); ++i) {
    if (marks[i].name != name) continue;
    from = marks[i].seconds;
    to = from;
    for (size_t j = i + 1; j < marks.size(); ++j)
      if (marks[j].name != "click" && marks[j].name != "turn") {
        to = marks[j].seconds;
        return true;
      }
  }
  // Also reached when only clicks and turns follow the mark; from and to then both hold its time.
  return false;
}

}  // namespace mix_check
