#include "stored_stream.h"

#include <algorithm>
#include <cstdint>

namespace vrel::embed {
namespace {

// Writes bits least significant first, as the format requires.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void put(std::uint64_t value, int count) {
    bits_ |= value << pending_;
    pending_ += count;
    while (pending_ >= 8) {
      out_.push_back(static_cast<char>(bits_ & 0xFF));
      bits_ >>= 8;
      pending_ -= 8;
    }
  }
  void padToByte() {
    if (pending_ > 0) put(0, 8 - pending_);
  }

 private:
  std::string& out_;
  std::uint64_t bits_ = 0;
  int pending_ = 0;
};

constexpr std::size_t kMaxBlock = std::size_t{1} << 24;  // the largest meta-block length

// The fewest nibbles that hold length - 1 (at least four): a zero top nibble is invalid.
int nibblesFor(std::size_t length) noexcept {
  int nibbles = 4;
  while (nibbles < 6 && ((length - 1) >> (4 * nibbles)) != 0) ++nibbles;
  return nibbles;
}

}  // namespace

std::optional<std::size_t> storedBlockStart(std::size_t size) noexcept {
  if (size == 0 || size > kMaxBlock) return std::nullopt;
  // WBITS, ISLAST, MNIBBLES, MLEN - 1 and ISUNCOMPRESSED, padded to a whole byte.
  const std::size_t headerBits = 1 + 1 + 2 + 4 * static_cast<std::size_t>(nibblesFor(size)) + 1;
  return (headerBits + 7) / 8;
}

std::string storedBrotliStream(std::string_view data) {
  std::string out;
  out.reserve(data.size() + (data.size() / kMaxBlock + 1) * 4 + 4);
  BitWriter bits(out);
  bits.put(0, 1);  // WBITS: window of 2^16; copies need no window
  for (std::size_t pos = 0; pos < data.size();) {
    const std::size_t length = std::min(kMaxBlock, data.size() - pos);
    const int nibbles = nibblesFor(length);
    bits.put(0, 1);                     // ISLAST
    bits.put(nibbles - 4, 2);           // MNIBBLES
    bits.put(length - 1, 4 * nibbles);  // MLEN - 1
    bits.put(1, 1);                     // ISUNCOMPRESSED
    bits.padToByte();
    out.append(data.substr(pos, length));
    pos += length;
  }
  bits.put(1, 1);  // ISLAST
  bits.put(1, 1);  // ISLASTEMPTY
  bits.padToByte();
  return out;
}

}  // namespace vrel::embed
