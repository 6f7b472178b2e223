// The compiled-in table of front-end files: "/"-rooted keys mapped to Brotli streams through a
// perfect hash, so a lookup costs one hash and one byte-exact key comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vrel {

// How an entry's stream holds its file.
enum class AssetStorage : std::uint8_t {
  kCompressed = 0,  // a compressed Brotli stream: serving decodes it
  kStored = 1,      // uncompressed blocks (pictures, PDFs, fonts): decoding is a copy
  kUnchecked = 2,   // not checked by the decoder at build time (test tables): always decoded
};

// What the embed tool knows of each file, so that serving works none of it out again.
struct AssetInfo {
  std::uint64_t size;          // the decoded file's length in bytes
  std::uint64_t storedOffset;  // kStored in one block: where the file's bytes start in the blob;
                               // kNoStoredView otherwise
  std::int32_t kind;           // position in the file-kind table, -1 for an unknown extension
  AssetStorage storage;
  bool validUtf8;          // the decoded file is valid UTF-8 (so a page needs no replacement pass)
  std::uint8_t signature;  // the file signature its first bytes carry (see bodySignature)
};

// No view: the file's bytes are not one piece of the blob.
constexpr std::uint64_t kNoStoredView = ~std::uint64_t{0};

// The arrays the embed tool generates. Slot i holds key i; every slot is filled.
struct AssetTableData {
  std::uint64_t seed;                  // seed of the key hash
  std::uint32_t count;                 // number of entries (and of slots)
  std::uint32_t bucketCount;           // number of displacement buckets
  const std::uint32_t* displacements;  // per bucket: rotation added to each key's home slot
  const std::uint32_t* keyOffsets;     // per slot: start of the key in keyChars
  const std::uint32_t* keyLengths;     // per slot: length of the key in bytes
  const char* keyChars;                // every key, concatenated
  const std::uint64_t* dataOffsets;    // per slot: start of the Brotli stream in blob
  const std::uint64_t* dataLengths;    // per slot: length of the Brotli stream
  const unsigned char* blob;           // every Brotli stream, concatenated
  const AssetInfo* infos;              // per slot: what is known of the decoded file
};

// Where a key's hash sends it, before displacement: its bucket and its home slot. Multiply-shift
// maps each 32-bit half of the hash onto its range without a division. The embed tool places keys
// with these two functions and the lookup finds them with the same two.
struct AssetHome {
  std::uint32_t bucket;
  std::uint32_t slot;
};

constexpr AssetHome assetHome(std::uint64_t hash, std::uint32_t bucketCount,
                              std::uint32_t count) noexcept {
  return {static_cast<std::uint32_t>(((hash >> 32) * bucketCount) >> 32),
          static_cast<std::uint32_t>(((hash & 0xffffffffU) * count) >> 32)};
}

// A home slot rotated by its bucket's displacement (below `count`): one conditional subtraction.
constexpr std::uint32_t assetDisplacedSlot(std::uint32_t home, std::uint32_t displacement,
                                           std::uint32_t count) noexcept {
  const std::uint32_t slot = home + displacement;
  return slot >= count ? slot - count : slot;
}

// The slot a key hashes to under a built table's displacements.
std::uint32_t assetSlot(std::string_view key, std::uint64_t seed,
                        const std::uint32_t* displacements, std::uint32_t bucketCount,
                        std::uint32_t count) noexcept;

// 64-bit hash of a key under a seed; the high half picks the bucket, the low half the home slot.
std::uint64_t assetKeyHash(std::string_view key, std::uint64_t seed) noexcept;

// A read-only view over generated table data. Immutable, so safe to read from any thread.
class AssetTable {
 public:
  explicit constexpr AssetTable(const AssetTableData& data) noexcept : data_(data) {}

  // The entry's compressed bytes, or nothing when the key is absent. Borrowed from the table.
  [[nodiscard]] std::optional<std::string_view> lookup(std::string_view key) const noexcept;

  // What is known of the entry's file, or nothing when the key is absent.
  [[nodiscard]] std::optional<AssetInfo> info(std::string_view key) const noexcept;

  // The entry decompressed into a new buffer owned by the caller, or nothing when the key is absent
  // or its data is not a valid Brotli stream of the recorded size (such an entry counts as
  // missing).
  [[nodiscard]] std::optional<std::string> get(std::string_view key) const;

  // The file's bytes borrowed from the table when they lie there in one piece (a stored file of
  // up to one block, 16 MiB), or nothing: then get() decodes it.
  [[nodiscard]] std::optional<std::string_view> storedView(std::string_view key) const noexcept;

  [[nodiscard]] std::size_t size() const noexcept { return data_.count; }
  [[nodiscard]] std::string_view keyAt(std::size_t slot) const noexcept;

 private:
  // The slot holding `key`, or nothing.
  [[nodiscard]] std::optional<std::uint32_t> slotOf(std::string_view key) const noexcept;

  const AssetTableData& data_;
};

// The table of the front end (web/), generated at build time.
const AssetTable& reportAssets();

}  // namespace vrel
