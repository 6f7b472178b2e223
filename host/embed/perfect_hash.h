// Build-time construction of the asset table's perfect hash (hash and displace).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vrel::embed {

struct PerfectHash {
  std::uint64_t seed = 0;
  std::vector<std::uint32_t> displacements;  // one per bucket
  std::vector<std::uint32_t> slotOfKey;      // slot of keys[i]
};

// Places every key in its own slot (as many slots as keys). Deterministic for the same keys.
// Throws std::runtime_error naming the keys when two are equal or no placement is found.
PerfectHash buildPerfectHash(const std::vector<std::string>& keys);

}  // namespace vrel::embed
