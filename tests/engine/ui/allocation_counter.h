#pragma once
// Counts the heap allocations made through operator new while counting is on.
#include <cstdint>

namespace fallwise::testing {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  int64_t count() const;
};

}  // namespace fallwise::testing
