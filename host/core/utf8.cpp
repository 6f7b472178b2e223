/*
 * Repairs, checks and percent-decodes byte strings. Repair and check share one sequence parser, so
 * they agree on what is well formed. Both pass over ASCII by cheaper means and call the parser at
 * a byte of 0x80 or above, then advance by the length it reports.
 */
#include "utf8.h"

#include <cstdint>
#include <cstring>

namespace vrel {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

int hexValue(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 with `consumed` set to the
// length of the maximal ill-formed subpart to replace (at least 1).
std::size_t validSequence(std::string_view s, std::size_t& consumed) noexcept {
  const auto b0 = static_cast<std::uint8_t>(s[0]);
  if (b0 < 0x80) return 1;
  std::size_t need = 0;
  // These bounds apply to the second byte only; later ones may be anything from 0x80 to 0xBF.
  std::uint8_t lo = 0x80;
  std::uint8_t hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong three-byte forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    if (b0 == 0xF0) lo = 0x90;  // no overlong four-byte forms
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    // Stray continuation bytes, C0 and C1 (overlong forms only) and F5 upwards cannot start a
    // sequence, so each is replaced singly.
    consumed = 1;
    return 0;
  }
  std::size_t i = 1;
  for (; i <= need; ++i) {
    if (i >= s.size()) break;
    const auto b = static_cast<std::uint8_t>(s[i]);
    const std::uint8_t min = i == 1 ? lo : 0x80;
    const std::uint8_t max = i == 1 ? hi : 0xBF;
    if (b < min || b > max) break;
  }
  if (i == need + 1) return i;
  // Here i counts the bytes accepted, lead byte included. In E2 82 41 the loop stops at i = 2, so
  // E2 82 becomes one replacement and 41 is read again as "A".
  consumed = i;
  return 0;
}

}  // namespace

std::string sanitizeUtf8(std::string_view bytes) {
  std::string out;
  // Only an estimate: one bad byte grows to three, so the string may have to grow.
  out.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Copy runs of ASCII quickly; they are most of every page.
    std::size_t run = pos;
    while (run < bytes.size() && static_cast<std::uint8_t>(bytes[run]) < 0x80) ++run;
    out.append(bytes.substr(pos, run - pos));
    pos = run;
    if (pos >= bytes.size()) break;
    std::size_t consumed = 0;
    const std::size_t valid = validSequence(bytes.substr(pos), consumed);
    if (valid > 0) {
      out.append(bytes.substr(pos, valid));
      pos += valid;
    } else {
      out.append(kReplacement);
      pos += consumed;
    }
  }
  return out;
}

bool isValidUtf8(std::string_view bytes) noexcept {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (bytes.size() - pos >= sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      // Copying avoids an unaligned read, and the mask gives the same result in either byte order.
      std::memcpy(&word, bytes.data() + pos, sizeof word);
      if ((word & kHighBits) == 0) {
        pos += sizeof word;
        continue;
      }
    }
    if (static_cast<std::uint8_t>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    std::size_t consumed = 0;
    const std::size_t valid = validSequence(bytes.substr(pos), consumed);
    if (valid == 0) return false;
    pos += valid;
  }
  return true;
}

std::string percentDecodeBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length test needs both digits present, so "%4" at the end is copied as it is. Decoded
    // output is not scanned again: "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace vrel
