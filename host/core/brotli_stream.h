// Decoding of the asset table's Brotli streams: the reference decoder, behind a copying fast path
// for streams made only of uncompressed meta-blocks (as pictures are stored).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vrel {

// Decompresses one Brotli stream; nothing when it is not a complete, valid stream.
std::optional<std::string> brotliDecompress(std::string_view compressed);

}  // namespace vrel
