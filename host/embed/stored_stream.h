// Brotli streams made only of uncompressed meta-blocks (RFC 7932, section 9.2): a valid stream
// for any decoder, whose decoding is a copy. Used for files that are already compressed.
#pragma once

#include <string>
#include <string_view>

namespace vrel::embed {

std::string storedBrotliStream(std::string_view data);

}  // namespace vrel::embed
