// The content type of a served file, from its requested path and its body.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vrel {

// The well-known file signature that `body` opens with, as a small number the asset table stores
// per file (0: none), so serving never looks at the body again.
std::uint8_t bodySignature(std::string_view body) noexcept;

// The content type from the requested path and the body's signature (see bodySignature).
std::string contentTypeFor(std::string_view path, std::uint8_t signature);

// Signatures first unless the path ends in ".svg", then the file kind named by the path's
// extension; unknown extensions are "text/html".
std::string contentTypeFor(std::string_view path, std::string_view body);

}  // namespace vrel
