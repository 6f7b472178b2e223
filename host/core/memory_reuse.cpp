#include "memory_reuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace vrel {
namespace {

// Bodies up to this size come from the heap, not from a mapping of their own.
constexpr int kMapThreshold = 4 << 20;
// Free memory kept at the top of the heap before it is given back.
constexpr int kTrimThreshold = 8 << 20;

}  // namespace

void keepFreedMemoryForReuse() noexcept {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

}  // namespace vrel
