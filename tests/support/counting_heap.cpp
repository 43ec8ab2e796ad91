/*
 * Replaces the global operator new and delete with versions built on malloc, aligned_alloc and
 * free, and counts each request in one atomic. The throwing and nothrow forms share TryAllocate
 * and differ in how they report failure: an exception or null. A caller measures a stretch of code
 * by the difference between two reads of the counter.
 */
#include "support/counting_heap.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by static constructors before main are counted as
// well.
std::atomic<int64_t> allocations{0};

void* TryAllocate(std::size_t size, std::size_t alignment = 0) {
  // Counted before the attempt, so a request that fails counts too. Relaxed order is enough
  // because the counter guards no other data.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which Allocate would take for a failure.
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // aligned_alloc wants a multiple of the alignment, so the size is rounded up: 100 bytes at 64
  // become 163 / 64 * 64 = 128.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
void* Allocate(std::size_t size, std::size_t alignment = 0) {
  if (void* p = TryAllocate(size, alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

// Every form of the global allocation functions, so that each allocation and its release meet in one place.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return TryAllocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return TryAllocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace fallwise::testing {

int64_t HeapAllocations() { return allocations.load(std::memory_order_relaxed); }

}  // namespace fallwise::testing
