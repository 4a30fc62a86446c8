#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

#include "engine/testing/HeadlessHost.h"

namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Once a world runs, a large block that is freed and asked for again comes from the heap, not
// from a fresh mapping of the kernel's, and stays with the heap when it is freed.
TEST(MemoryPolicy, ALargeBlockIsServedFromTheHeapOnceAWorldRuns) {
  engine::HeadlessHost host;
  constexpr size_t kSize = 16u << 20;
  void* block = std::malloc(kSize);
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, kSize);
  EXPECT_EQ(mallinfo2().hblks, 0u) << "a 16 MiB block was mapped on its own";
  std::free(block);
  EXPECT_GE(mallinfo2().arena, kSize) << "the freed block was handed back to the kernel";
}
#endif

}  // namespace
