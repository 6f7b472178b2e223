// Whether a request's body length can be trusted from its head as the HTTP library read it.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace vrel::edition {

// A header as the library read it: its name and value.
using HeaderField = std::pair<std::string_view, std::string_view>;

// Whether `name` is a header name as HTTP writes it: one or more token characters.
bool isFieldName(std::string_view name);

// Why the request's framing cannot be trusted (its body length given two ways, or a header line
// the library read as something else), or nullptr when it can.
const char* framingProblem(const std::vector<HeaderField>& headers);

}  // namespace vrel::edition
