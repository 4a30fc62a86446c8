#pragma once
#include <cstddef>

// Counts what operator new hands out on the calling thread while the probe is
// alive, so a test can show that reading hostile bytes allocates little.
class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  std::size_t TotalBytes() const;
  std::size_t LargestBytes() const;
};
