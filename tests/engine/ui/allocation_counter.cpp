/*
 * Replaces the program's global operator new and delete with malloc and free, adding up
 * allocations from any thread while at least one AllocationCounter is alive.
 */
#include "engine/ui/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> counting{0};
std::atomic<int64_t> allocations{0};

void* Allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory here, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace fallwise::testing {

AllocationCounter::AllocationCounter() {
  // The total is shared: starting a second counter also zeroes what the first has counted.
  allocations = 0;
  ++counting;
}
AllocationCounter::~AllocationCounter() { --counting; }
int64_t AllocationCounter::count() const { return allocations.load(); }

}  // namespace fallwise::testing
