/*
 * Parses version strings in one pass from left to right, with `pos` shared between
 * parseSemanticVersion and readNumber. The three numbers are kept; a prerelease or build tail is
 * checked for form and then discarded.
 */
#include "host_config.h"

#include <array>

namespace vrel {
namespace {

// Reads a non-negative number without leading zeros (other than "0" itself); advances `pos`.
std::optional<int> readNumber(std::string_view text, std::size_t& pos) noexcept {
  const std::size_t start = pos;
  long value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    if (value > 0x7fffffff) return std::nullopt;
    ++pos;
  }
  // Turns down an empty run of digits and leading zeros: "0" passes, "01" does not.
  if (pos == start || (text[start] == '0' && pos - start > 1)) return std::nullopt;
  return static_cast<int>(value);
}

bool isIdentifierChar(char c) noexcept {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
         c == '.';
}

}  // namespace

std::optional<SemanticVersion> parseSemanticVersion(std::string_view text) noexcept {
  std::size_t pos = 0;
  SemanticVersion version;
  const std::array<int*, 3> parts{&version.major, &version.minor, &version.patch};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (pos >= text.size() || text[pos] != '.') return std::nullopt;
      ++pos;
    }
    const auto number = readNumber(text, pos);
    if (!number) return std::nullopt;
    *parts[i] = *number;
  }
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    const std::string_view tail = text.substr(pos + 1);
    // "1.2.3-" and "1.2.3-.a" fail here, while "1.2.3-rc.1+5" passes.
    if (tail.empty() || tail.front() == '.' || tail.back() == '.') return std::nullopt;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
      if (!isIdentifierChar(text[i]) && text[i] != '+') return std::nullopt;
    }
    pos = text.size();
  }
  if (pos != text.size()) return std::nullopt;
  return version;
}

}  // namespace vrel
