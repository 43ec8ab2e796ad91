#pragma once
// Counts the heap allocations of the program that links counting_heap.cpp, which replaces the global operator new
// and delete: the tests that check that a path allocates nothing, and the benchmarks.
#include <cstdint>

namespace fallwise::testing {

/// Allocations made through operator new since the program started, on any thread.
int64_t HeapAllocations();

/// Counts the allocations made while it lives, on any thread.
class AllocationCounter {
 public:
  AllocationCounter() : start_(HeapAllocations()) {}
  int64_t count() const { return HeapAllocations() - start_; }

 private:
  int64_t start_;
};

}  // namespace fallwise::testing
