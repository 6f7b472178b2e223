// The content type of a served file, from its requested path and its body.
#pragma once

#include <string>
#include <string_view>

namespace vrel {

// Signatures first unless the path ends in ".svg", then the file kind named by the path's
// extension; unknown extensions are "text/html".
std::string contentTypeFor(std::string_view path, std::string_view body);

}  // namespace vrel
