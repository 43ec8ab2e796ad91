#pragma once
// The road's marks: the moments its script names (`mark NAME`), on the capture's clock.
#include <string>
#include <vector>

namespace mix_check {

/// A point of the road: the seconds of sound the device had mixed when it came.
struct Mark {
  std::string name;
  double seconds = 0;
};

/// The marks called `name`, in order.
std::vector<Mark> Named(const std::vector<Mark>& marks, const std::string& name);
/// The stretch from the mark `name` to the next mark that ends a stretch (a stretch's name, or "end"); the clicks'
/// and turns' marks fall inside stretches.
bool Stretch(const std::vector<Mark>& marks, const std::string& name, double& from, double& to);

}  // namespace mix_check
