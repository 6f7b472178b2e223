#include "front_door.h"

#include <algorithm>
#include <cctype>

#include "string_match.h"

namespace vrel::edition {
namespace {

// Pictures and the PDF change only with a new release; a day in the browser's cache spares the
// network without keeping an old picture long.
constexpr std::string_view kCacheable = "public, max-age=86400";

std::string_view trimmed(std::string_view text) noexcept {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> frontDoorHeaders(const Response& response,
                                                                  bool preview) {
  // Preview is tested first, so it overrides a cacheable response.
  std::vector<std::pair<std::string, std::string>> headers{
      {"X-Content-Type-Options", "nosniff"},
      {"Cache-Control", preview              ? "no-store"
                        : response.cacheable ? std::string(kCacheable)
                                             : "no-cache"}};
  if (response.negotiable) headers.emplace_back("Vary", "Accept-Encoding");
  return headers;
}

bool acceptsBrotli(std::string_view acceptEncoding) {
  for (std::size_t start = 0; start <= acceptEncoding.size();) {
    const std::size_t comma = std::min(acceptEncoding.find(',', start), acceptEncoding.size());
    const std::string_view item = trimmed(acceptEncoding.substr(start, comma - start));
    start = comma + 1;
    const std::size_t semicolon = std::min(item.find(';'), item.size());
    if (!equalsNoCase(trimmed(item.substr(0, semicolon)), "br")) continue;
    // Parameters, in any order: only a weight of zero ("q=0", "q=0.000") refuses the coding.
    for (std::size_t at = semicolon; at < item.size();) {
      const std::size_t next = std::min(item.find(';', at + 1), item.size());
      std::string_view parameter = trimmed(item.substr(at + 1, next - at - 1));
      at = next;
      if (parameter.size() < 2 || lowerAscii(parameter[0]) != 'q' || parameter[1] != '=') continue;
      parameter.remove_prefix(2);
      if (!parameter.empty() && parameter.find_first_not_of("0.") == std::string_view::npos) {
        return false;
      }
    }
    return true;
  }
  return false;
}

}  // namespace vrel::edition
