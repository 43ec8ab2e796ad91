#pragma once
// What the benchmark program counts about itself besides its heap allocations (support/counting_heap.h): files
// opened for reading and folders listed, through its own open calls in front of the C library's. Only this program
// replaces them.
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// Files opened for reading and folders listed since the program started.
int64_t OpenCount();
/// While on, the paths opened are kept, for a benchmark to name what it read.
void KeepOpenedPaths(bool on);
std::vector<std::string> TakeOpenedPaths();

}  // namespace bench
