/*
 * Works out a file's content type in two steps. The body is first reduced to a small number by
 * matching its opening bytes, and that number, together with the path, is then turned into a type.
 * The number can be kept and used later without the body, so both steps must agree on the
 * numbering, which follows the order of the signature array. Type strings come from the file kind
 * table, reached through an extension.
 */
#include "content_type.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "file_kind.h"
#include "string_match.h"

namespace vrel {
namespace {

using namespace std::string_view_literals;

// Only `s` is raised to upper case, so `prefix` must already be upper case; a lower-case letter in
// it would never match.
bool startsWithNoCase(std::string_view s, std::string_view prefix) noexcept {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// Binary signatures, matched at the first byte, each with the extension of the kind whose type
// it marks.
struct Signature {
  std::string_view bytes;
  std::string_view extension;
};

// Position matters: entry i is signature number i + 1, so moving an entry changes the meaning of
// numbers already stored. Each extension here must exist in the file kind table, or
// typeOfExtension throws.
constexpr std::array<Signature, 11> kBinarySignatures{{
    // Literals with their length: several signatures hold NUL bytes.
    {"\xFF\xD8\xFF"sv, "jpg"},
    {"\x89PNG\r\n\x1A\n"sv, "png"},
    {"%PDF-"sv, "pdf"},
    {"GIF87a"sv, "gif"},
    {"GIF89a"sv, "gif"},
    {"wOFF"sv, "woff"},
    {"wOF2"sv, "woff2"},
    {"\x00\x00\x01\x00"sv, "ico"},
    {"BM"sv, "bmp"},
    {"\x00\x61\x73\x6D"sv, "wasm"},
    {"OggS\x00"sv, "ogg"},
}};

// Tags that mark an HTML document when they open the body after white space, followed by a blank
// or ">" (the usual sniffing rule of browsers).
constexpr std::array<std::string_view, 17> kHtmlTags{"<!DOCTYPE HTML",
                                                     "<HTML",
                                                     "<HEAD",
                                                     "<SCRIPT",
                                                     "<IFRAME",
                                                     "<H1",
                                                     "<DIV",
                                                     "<FONT",
                                                     "<TABLE",
                                                     "<A",
                                                     "<STYLE",
                                                     "<TITLE",
                                                     "<B",
                                                     "<BODY",
                                                     "<BR",
                                                     "<P",
                                                     "<!--"};

bool looksLikeHtml(std::string_view body) noexcept {
  std::size_t i = 0;
  while (i < body.size() && (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' ||
                             body[i] == '\r' || body[i] == '\f'))
    ++i;
  const std::string_view rest = body.substr(i);
  for (const std::string_view tag : kHtmlTags) {
    // A failed match moves on to the next tag, since short tags are prefixes of longer ones:
    // "<br>" matches "<B" but is followed by "r", then matches "<BR" followed by ">".
    if (!startsWithNoCase(rest, tag)) continue;
    // A comment opener needs no blank or ">" after it.
    if (tag == "<!--") return true;
    if (rest.size() > tag.size() && (rest[tag.size()] == ' ' || rest[tag.size()] == '>'))
      return true;
  }
  return false;
}

// Signature numbers after the binary ones (1 to kBinarySignatures.size()).
constexpr std::uint8_t kWebpSignature = kBinarySignatures.size() + 1;
constexpr std::uint8_t kHtmlSignature = kBinarySignatures.size() + 2;

std::string_view typeOfSignature(std::uint8_t signature) {
  if (signature >= 1 && signature <= kBinarySignatures.size()) {
    return typeOfExtension(kBinarySignatures[signature - 1].extension);
  }
  if (signature == kWebpSignature) return typeOfExtension("webp");
  if (signature == kHtmlSignature) return typeOfExtension("html");
  // Zero or an unknown number gives an empty type, which sends contentTypeFor to the path's
  // extension.
  return {};
}

}  // namespace

std::uint8_t bodySignature(std::string_view body) noexcept {
  for (std::size_t i = 0; i < kBinarySignatures.size(); ++i) {
    if (startsWith(body, kBinarySignatures[i].bytes)) return static_cast<std::uint8_t>(i + 1);
  }
  // Bytes 4 to 7 may hold anything. The length test must come first, because substr throws when it
  // starts past the end and this function is noexcept.
  if (body.size() >= 12 && startsWith(body, "RIFF") && body.substr(8, 4) == "WEBP") {
    return kWebpSignature;
  }
  if (looksLikeHtml(body)) return kHtmlSignature;
  return 0;
}

std::string contentTypeFor(std::string_view path, std::uint8_t signature) {
  // SVG is text that may open with "<!--", which would otherwise be sniffed as HTML.
  if (!endsWith(path, ".svg")) {
    const std::string_view sniffed = typeOfSignature(signature);
    if (!sniffed.empty()) return std::string(sniffed);
  }
  if (const auto kind = fileKindOf(path)) return std::string(kind->type);
  return std::string(typeOfExtension("html"));
}

std::string contentTypeFor(std::string_view path, std::string_view body) {
  return contentTypeFor(path, bodySignature(body));
}

}  // namespace vrel
