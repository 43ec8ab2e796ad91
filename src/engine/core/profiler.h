#pragma once
// Memory figures of the running process, read from the C library's allocator: what the program has allocated and
// not yet freed, and how much the allocator holds from the system for it.
#include <cstdint>

namespace engine {

class Profiler {
 public:
  /// Bytes allocated and not yet freed.
  static int64_t GetTotalAllocatedMemoryLong();
  /// Bytes the allocator holds from the system, in use or free.
  static int64_t GetMonoHeapSizeLong();
  /// Hands the allocator's free memory back to the system, so that a following measurement starts from a tidy
  /// heap. There is no collector to run: memory is freed when its owner lets go.
  static void TrimHeap();
};

}  // namespace engine
