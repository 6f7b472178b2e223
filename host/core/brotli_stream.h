// Decoding of the asset table's Brotli streams: the reference decoder, behind a copying fast path
// for streams made only of uncompressed meta-blocks (as pictures are stored).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vrel {

// Decompresses one Brotli stream whose decoded length is known into a buffer of exactly that
// length, in one decoder call; nothing when it is not a complete, valid stream of `size` bytes.
std::optional<std::string> brotliDecompress(std::string_view compressed, std::size_t size);

// The same for a stream the embed tool has already decoded and compared at build time: faster,
// but bytes after the stream's end go unnoticed, so it is only for checked table entries.
std::optional<std::string> brotliDecompressVerified(std::string_view compressed, std::size_t size);

}  // namespace vrel
