/*
 * Replaces the global allocation functions with malloc and free and measures the requests of one
 * thread. Creating a probe clears the counters and starts the count, and destroying it stops the
 * count. The counters belong to the thread and not to the probe object, so use one probe at a time
 * on a thread.
 */
#include "AllocationProbe.h"

#include <cstdlib>
#include <new>

// The test binary's operator new: plain malloc, counted while a probe is armed
// on this thread.
namespace {

thread_local bool armed = false;
thread_local std::size_t totalBytes = 0;
thread_local std::size_t largestBytes = 0;

void* Allocate(std::size_t size) {
  if (armed) {
    // Adds up requested sizes, and freeing subtracts nothing: the total is not the peak in use.
    totalBytes += size;
    if (size > largestBytes) largestBytes = size;
  }
  // malloc(0) may return null, which operator new would take for exhausted memory.
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

AllocationProbe::AllocationProbe() {
  totalBytes = 0;
  largestBytes = 0;
  armed = true;
}

AllocationProbe::~AllocationProbe() { armed = false; }

std::size_t AllocationProbe::TotalBytes() const { return totalBytes; }
std::size_t AllocationProbe::LargestBytes() const { return largestBytes; }

void* operator new(std::size_t size) {
  void* memory = Allocate(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// Memory comes from malloc, so the matching delete forms have to hand it to free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
