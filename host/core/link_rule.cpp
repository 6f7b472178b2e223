// The link-opener rule and the app-origin test used by the shells' navigation policies.
#include "link_rule.h"

#include <array>

namespace vrel {
namespace {

constexpr std::array<std::string_view, 4> kOpenablePrefixes{"mailto:", "tel:", "http://",
                                                            "https://"};

bool isWordCharacter(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool isOpenableExternalLink(std::string_view address) noexcept {
  for (std::string_view prefix : kOpenablePrefixes) {
    if (address.substr(0, prefix.size()) != prefix) {
      continue;
    }
    std::string_view rest = address.substr(prefix.size());
    // A word character, then one more character that is not a line feed: with a word run before
    // it, any later non-line-feed character would do, but a line feed right after the first word
    // character leaves nothing that can follow it.
    return rest.size() >= 2 && isWordCharacter(rest[0]) && rest[1] != '\n';
  }
  return false;
}

bool isAppAddress(std::string_view address, std::string_view origin) noexcept {
  if (origin.empty() || address.substr(0, origin.size()) != origin) {
    return false;
  }
  if (address.size() == origin.size()) {
    return true;
  }
  const char next = address[origin.size()];
  return next == '/' || next == '?' || next == '#';
}

}  // namespace vrel
