/*
 * Asks glibc's own heap counters whether a 600 KiB string is carved from the heap once
 * keepFreedMemoryForReuse() has run, and whether its memory stays with the process after it is
 * freed.
 */
#include "memory_reuse.h"

#include <malloc.h>

#include <gtest/gtest.h>

#include <string>

namespace vrel {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

TEST(MemoryReuse, PageSizedBodiesComeFromTheHeapAndStayForTheNextAnswer) {
  if (kOwnAllocator) GTEST_SKIP() << "the sanitizer brings an allocator of its own";
  constexpr std::size_t kBodySize = std::size_t{600} * 1024;  // about three decoded start pages
  keepFreedMemoryForReuse();
  const struct mallinfo2 before = mallinfo2();
  {
    std::string body(kBodySize, 'x');
    EXPECT_EQ(mallinfo2().hblks, before.hblks) << "the body got a mapping of its own";
    EXPECT_EQ(body[kBodySize / 2], 'x');
  }
  // The braces end the string's life before this reading, so fordblks, the free bytes in the heap,
  // can include its 614400.
  EXPECT_GE(mallinfo2().fordblks, kBodySize) << "the freed body went back to the system";
}

}  // namespace
}  // namespace vrel
