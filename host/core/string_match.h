// Prefix, suffix and caseless tests on byte strings, shared by the core units.
#pragma once

#include <cstddef>
#include <string_view>

namespace vrel {

constexpr bool startsWith(std::string_view text, std::string_view prefix) noexcept {
  return text.substr(0, prefix.size()) == prefix;
}

constexpr bool endsWith(std::string_view text, std::string_view suffix) noexcept {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

constexpr char lowerAscii(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `text` equals `lower` (lower case) without regard to ASCII case.
inline bool equalsNoCase(std::string_view text, std::string_view lower) noexcept {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lowerAscii(text[i]) != lower[i]) return false;
  }
  return true;
}

// The first place of `lower` (lower case) in `text` from `from` on, without regard to ASCII case;
// npos when there is none.
inline std::size_t findNoCase(std::string_view text, std::string_view lower,
                              std::size_t from = 0) noexcept {
  for (std::size_t at = from; at + lower.size() <= text.size(); ++at) {
    if (equalsNoCase(text.substr(at, lower.size()), lower)) return at;
  }
  return std::string_view::npos;
}

// The last place of `lower` (lower case) in `text`, without regard to ASCII case; npos when none.
inline std::size_t findLastNoCase(std::string_view text, std::string_view lower) noexcept {
  if (lower.size() > text.size()) return std::string_view::npos;
  for (std::size_t at = text.size() - lower.size() + 1; at-- > 0;) {
    if (equalsNoCase(text.substr(at, lower.size()), lower)) return at;
  }
  return std::string_view::npos;
}

}  // namespace vrel
