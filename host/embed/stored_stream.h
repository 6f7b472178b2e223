// Brotli streams made only of uncompressed meta-blocks (RFC 7932, section 9.2): a valid stream
// for any decoder, whose decoding is a copy. Used for files that are already compressed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vrel::embed {

std::string storedBrotliStream(std::string_view data);

// Where the bytes of a file of `size` start in its stored stream when they lie there in one
// piece (one block: 1 byte to 16 MiB), or nothing.
std::optional<std::size_t> storedBlockStart(std::size_t size) noexcept;

}  // namespace vrel::embed
