#include "request_framing.h"

#include <algorithm>
#include <cctype>

#include "string_match.h"

namespace vrel::edition {

bool isFieldName(std::string_view name) {
  constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           kTokenMarks.find(c) != std::string_view::npos;
  });
}

const char* framingProblem(const std::vector<HeaderField>& headers) {
  std::vector<std::string_view> contentLengths;
  bool transferEncoding = false;
  const char* malformed = nullptr;
  for (const auto& [name, value] : headers) {
    if (equalsNoCase(name, "content-length")) {
      contentLengths.push_back(value);
    } else if (equalsNoCase(name, "transfer-encoding")) {
      transferEncoding = true;
    } else if (!isFieldName(name)) {
      // White space before the colon, or a line folded onto the one before (the library joins
      // it to the name): other readers would take a different header from it.
      malformed = "a header name with white space or a folded line";
    } else if (equalsNoCase(name.substr(0, 14), "content-length") ||
               equalsNoCase(name.substr(0, 17), "transfer-encoding")) {
      malformed = "a framing header folded onto the next line";
    }
  }
  if (malformed != nullptr) return malformed;
  if (transferEncoding && !contentLengths.empty()) {
    return "Content-Length together with Transfer-Encoding";
  }
  for (const std::string_view length : contentLengths) {
    if (length != contentLengths.front()) return "differing Content-Length values";
  }
  return nullptr;
}

}  // namespace vrel::edition
