/*
 * Builds a hash that gives n keys exactly n slots with none shared. A seed sends each key to a
 * bucket and a base slot, then each bucket looks for one displacement that moves all its keys to
 * free slots. If a bucket finds none, the whole placement starts again with the next seed, up to a
 * fixed number of attempts.
 */
#include "perfect_hash.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "asset_table.h"

namespace vrel::embed {
namespace {

constexpr int kSeedAttempts = 1000;

// Tries one seed; returns false when some bucket finds no displacement that fits.
bool tryPlace(const std::vector<std::string>& keys, std::uint64_t seed, PerfectHash& out) {
  const auto count = static_cast<std::uint32_t>(keys.size());
  // Half as many buckets as keys, rounded up: 5 keys give 3 buckets.
  const std::uint32_t bucketCount = std::max<std::uint32_t>(1, (count + 1) / 2);
  std::vector<std::vector<std::uint32_t>> buckets(bucketCount);
  std::vector<std::uint32_t> base(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const AssetHome home = assetHome(assetKeyHash(keys[i], seed), bucketCount, count);
    buckets[home.bucket].push_back(i);
    base[i] = home.slot;
  }
  // Largest buckets first, ties by bucket number, so the result depends only on the keys.
  std::vector<std::uint32_t> order(bucketCount);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return buckets[a].size() > buckets[b].size();
  });

  std::vector<bool> taken(count, false);
  // Everything in out is reset here, so a failed attempt leaves nothing behind for the next seed.
  out.seed = seed;
  out.displacements.assign(bucketCount, 0);
  out.slotOfKey.assign(count, 0);
  std::vector<std::uint32_t> slots;
  for (const std::uint32_t b : order) {
    // The order is by falling size, so the remaining buckets are empty too and keep displacement
    // 0.
    if (buckets[b].empty()) break;
    bool placed = false;
    for (std::uint32_t d = 0; d < count && !placed; ++d) {
      slots.clear();
      for (const std::uint32_t k : buckets[b]) {
        const std::uint32_t slot = assetDisplacedSlot(base[k], d, count);
        // A slot may be held by an earlier bucket or by a key of this one. Stopping leaves slots
        // shorter than the bucket, which the size test below takes as a misfit.
        if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) break;
        slots.push_back(slot);
      }
      if (slots.size() != buckets[b].size()) continue;
      placed = true;
      out.displacements[b] = d;
      for (std::size_t j = 0; j < slots.size(); ++j) {
        taken[slots[j]] = true;
        out.slotOfKey[buckets[b][j]] = slots[j];
      }
    }
    if (!placed) return false;
  }
  return true;
}

}  // namespace

PerfectHash buildPerfectHash(const std::vector<std::string>& keys) {
  std::set<std::string_view> seen;
  for (const std::string& key : keys) {
    // Equal keys share bucket and base slot under every seed, so no displacement could part them.
    if (!seen.insert(key).second) throw std::runtime_error("duplicate asset key \"" + key + "\"");
  }
  PerfectHash result;
  if (keys.empty()) {
    result.displacements.assign(1, 0);
    return result;
  }
  for (int attempt = 0; attempt < kSeedAttempts; ++attempt) {
    // Seeds follow a fixed sequence, which keeps the result repeatable.
    const std::uint64_t seed = 0x5652454CULL * (attempt + 1);
    if (tryPlace(keys, seed, result)) return result;
  }
  throw std::runtime_error("no perfect hash found for " + std::to_string(keys.size()) + " keys");
}

}  // namespace vrel::embed
