/*
 * Reads glibc's mallinfo2 statistics, adding hblkhd because blocks obtained through mmap are not
 * counted in uordblks or arena.
 */
#include "engine/core/profiler.h"

#include <malloc.h>

namespace engine {

int64_t Profiler::GetTotalAllocatedMemoryLong() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

int64_t Profiler::GetMonoHeapSizeLong() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>(info.arena + info.hblkhd);
}

void Profiler::TrimHeap() { malloc_trim(0); }

}  // namespace engine
