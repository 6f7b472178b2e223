// UTF-8 helpers shared by the asset protocol.
#pragma once

#include <string>
#include <string_view>

namespace vrel {

// `bytes` as valid UTF-8: every maximal ill-formed subsequence becomes U+FFFD.
std::string sanitizeUtf8(std::string_view bytes);

// Whether `bytes` is valid UTF-8 already, so sanitizeUtf8 would return it unchanged. Checks eight
// bytes at a time while they are ASCII, so a pure ASCII page costs a fraction of a copy.
bool isValidUtf8(std::string_view bytes) noexcept;

// Percent-decodes `text` byte-wise ("%41" -> "A"); a "%" not followed by two hex digits stays as it
// is. The result is raw bytes, not yet checked as UTF-8.
std::string percentDecodeBytes(std::string_view text);

}  // namespace vrel
