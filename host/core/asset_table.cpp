#include "asset_table.h"

#include <cstring>

#include "brotli_stream.h"

namespace vrel {
namespace {

constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;

// Spreads every input bit over both halves, which pick the bucket and the slot.
std::uint64_t mix64(std::uint64_t h) noexcept {
  h ^= h >> 32;
  h *= 0xd6e8feb86659fd93ULL;
  h ^= h >> 32;
  return h;
}

}  // namespace

std::uint64_t assetKeyHash(std::string_view key, std::uint64_t seed) noexcept {
  // Word at a time: keys are short paths, so the loop runs a handful of times.
  std::uint64_t h = seed ^ (key.size() * kMul);
  const char* p = key.data();
  std::size_t n = key.size();
  while (n >= 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * kMul;
    p += 8;
    n -= 8;
  }
  if (n > 0) {
    // The tail byte by byte: a variable-length memcpy would be a library call.
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < n; ++i) {
      w |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    }
    h = (h ^ w) * kMul;
  }
  return mix64(h);
}

std::uint32_t assetSlot(std::string_view key, std::uint64_t seed,
                        const std::uint32_t* displacements, std::uint32_t bucketCount,
                        std::uint32_t count) noexcept {
  const AssetHome home = assetHome(assetKeyHash(key, seed), bucketCount, count);
  return assetDisplacedSlot(home.slot, displacements[home.bucket], count);
}

std::optional<std::uint32_t> AssetTable::slotOf(std::string_view key) const noexcept {
  if (data_.count == 0) return std::nullopt;
  const std::uint32_t slot =
      assetSlot(key, data_.seed, data_.displacements, data_.bucketCount, data_.count);
  if (keyAt(slot) != key) return std::nullopt;
  return slot;
}

std::optional<std::string_view> AssetTable::lookup(std::string_view key) const noexcept {
  const auto slot = slotOf(key);
  if (!slot) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(data_.blob + data_.dataOffsets[*slot]),
                          data_.dataLengths[*slot]);
}

std::optional<AssetInfo> AssetTable::info(std::string_view key) const noexcept {
  const auto slot = slotOf(key);
  if (!slot) return std::nullopt;
  return data_.infos[*slot];
}

std::optional<std::string> AssetTable::get(std::string_view key) const {
  const auto slot = slotOf(key);
  if (!slot) return std::nullopt;
  const std::string_view stream(
      reinterpret_cast<const char*>(data_.blob + data_.dataOffsets[*slot]),
      data_.dataLengths[*slot]);
  const AssetInfo& info = data_.infos[*slot];
  // Streams the embed tool checked through the decoder take the fast path; others (test tables'
  // deliberately damaged entries) the strict one.
  return info.storage == AssetStorage::kUnchecked ? brotliDecompress(stream, info.size)
                                                  : brotliDecompressVerified(stream, info.size);
}

std::optional<std::string_view> AssetTable::storedView(std::string_view key) const noexcept {
  const auto slot = slotOf(key);
  if (!slot) return std::nullopt;
  const AssetInfo& info = data_.infos[*slot];
  if (info.storage != AssetStorage::kStored || info.storedOffset == kNoStoredView) {
    return std::nullopt;
  }
  return std::string_view(reinterpret_cast<const char*>(data_.blob + info.storedOffset), info.size);
}

std::string_view AssetTable::keyAt(std::size_t slot) const noexcept {
  return {data_.keyChars + data_.keyOffsets[slot], data_.keyLengths[slot]};
}

}  // namespace vrel
