#include "engine/core/system_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
constexpr int kOwnMappingBytes = 256 * 1024;
}  // namespace

// Pictures, atlas pages and the graphics driver's copies of textures are blocks of megabytes that come and go with
// each scene. By default the C library raises its threshold for mapping a block on its own to the size of the
// largest block freed so far, after which such blocks come from the shared heap, whose freed middle it keeps: a
// scene change would leave the last scene's pictures counted against the process. A fixed threshold returns them as
// they are freed.
void MapLargeBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
