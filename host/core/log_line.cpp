/*
 * Escapes text one byte at a time, so "é" in UTF-8 becomes \xC3\xA9.
 */
#include "log_line.h"

namespace vrel {

std::string escapedForLog(std::string_view text) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, 0xE9 would be negative and index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace vrel
