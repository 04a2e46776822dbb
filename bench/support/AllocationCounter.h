#pragma once

#include <cstdint>

// Heap allocations made through operator new since the program started. The counter is a
// plain integer: benchmarks run on one thread.
std::uint64_t AllocationCount();

// Counts the allocations made while it lives.
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Made() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};
