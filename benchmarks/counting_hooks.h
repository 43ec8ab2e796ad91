#pragma once
// What the benchmark program counts about itself: heap allocations, through its own global operator new, and files
// opened for reading and folders listed, through its own open calls in front of the C library's. Only this program
// replaces them.
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// Allocations made through operator new since the program started, on any thread.
int64_t AllocationCount();

/// Files opened for reading and folders listed since the program started.
int64_t OpenCount();
/// While on, the paths opened are kept, for a benchmark to name what it read.
void KeepOpenedPaths(bool on);
std::vector<std::string> TakeOpenedPaths();

}  // namespace bench
