#include "brotli_stream.h"

#include <brotli/decode.h>

#include <cstdint>
#include <memory>

namespace vrel {
namespace {

struct BrotliDecoderDeleter {
  void operator()(BrotliDecoderState* state) const noexcept { BrotliDecoderDestroyInstance(state); }
};

// Reads bits least significant first, over a byte string.
class BitReader {
 public:
  explicit BitReader(std::string_view data) : data_(data) {}
  // Nothing when the data ends first.
  std::optional<std::uint32_t> take(int count) noexcept {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      if (bit_ >= data_.size() * 8) return std::nullopt;
      const auto byte = static_cast<unsigned char>(data_[bit_ / 8]);
      value |= static_cast<std::uint32_t>((byte >> (bit_ % 8)) & 1U) << i;
      ++bit_;
    }
    return value;
  }
  // Skips to the next byte; true when the skipped bits were all zero, as padding must be.
  bool padToByte() noexcept {
    const int rest = static_cast<int>((8 - bit_ % 8) % 8);
    const auto padding = take(rest);
    return padding && *padding == 0;
  }
  [[nodiscard]] std::size_t bytePosition() const noexcept { return bit_ / 8; }
  void skipBytes(std::size_t count) noexcept { bit_ += count * 8; }

 private:
  std::string_view data_;
  std::size_t bit_ = 0;
};

// The fast path for streams made only of uncompressed meta-blocks, as pictures are stored: copies
// the blocks out directly. Anything else (compressed or metadata blocks, damage of any kind) gives
// nothing, and the reference decoder then decides.
std::optional<std::string> copyStoredStream(std::string_view stream, std::size_t size) {
  BitReader bits(stream);
  const auto wbits = bits.take(1);
  if (!wbits || *wbits != 0) return std::nullopt;  // stored streams are written with WBITS 16
  std::string out;
  out.reserve(size);
  for (;;) {
    const auto isLast = bits.take(1);
    if (!isLast) return std::nullopt;
    if (*isLast == 1) {
      const auto isLastEmpty = bits.take(1);
      if (!isLastEmpty || *isLastEmpty != 1 || !bits.padToByte()) return std::nullopt;
      if (bits.bytePosition() != stream.size() || out.size() != size) return std::nullopt;
      return out;
    }
    const auto nibbleCode = bits.take(2);
    if (!nibbleCode || *nibbleCode == 3) return std::nullopt;  // metadata block
    const int nibbles = 4 + static_cast<int>(*nibbleCode);
    const auto lengthMinusOne = bits.take(4 * nibbles);
    if (!lengthMinusOne) return std::nullopt;
    if (nibbles > 4 && (*lengthMinusOne >> (4 * (nibbles - 1))) == 0) return std::nullopt;
    const auto isUncompressed = bits.take(1);
    if (!isUncompressed || *isUncompressed != 1 || !bits.padToByte()) return std::nullopt;
    const std::size_t length = std::size_t{*lengthMinusOne} + 1;
    if (stream.size() - bits.bytePosition() < length) return std::nullopt;
    if (size - out.size() < length) return std::nullopt;  // longer than recorded
    out.append(stream.substr(bits.bytePosition(), length));
    bits.skipBytes(length);
  }
}

}  // namespace

std::optional<std::string> brotliDecompress(std::string_view compressed, std::size_t size) {
  if (auto copied = copyStoredStream(compressed, size)) return copied;
  std::unique_ptr<BrotliDecoderState, BrotliDecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;

  // One call into a buffer of the recorded size: the stream must end exactly where the buffer
  // does, with no input left over.
  std::string out(size, '\0');
  std::size_t availableIn = compressed.size();
  const auto* nextIn = reinterpret_cast<const std::uint8_t*>(compressed.data());
  std::size_t availableOut = out.size();
  auto* nextOut = reinterpret_cast<std::uint8_t*>(out.data());
  const BrotliDecoderResult result = BrotliDecoderDecompressStream(
      decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
  if (result != BROTLI_DECODER_RESULT_SUCCESS || availableIn != 0 || availableOut != 0) {
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> brotliDecompressVerified(std::string_view compressed, std::size_t size) {
  if (auto copied = copyStoredStream(compressed, size)) return copied;
  // The reference decoder's one-shot form decodes straight into the buffer, about three times
  // faster than the streaming form, which goes through a window of its own.
  std::string out(size, '\0');
  std::size_t decodedSize = out.size();
  if (BrotliDecoderDecompress(
          compressed.size(), reinterpret_cast<const std::uint8_t*>(compressed.data()), &decodedSize,
          reinterpret_cast<std::uint8_t*>(out.data())) != BROTLI_DECODER_RESULT_SUCCESS ||
      decodedSize != size) {
    return std::nullopt;
  }
  return out;
}

}  // namespace vrel
