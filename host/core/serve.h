// The asset protocol: one pure function from request URL to response, shared by the desktop
// shell's scheme handler and the web edition's HTTP server.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_table.h"

namespace vrel {

struct Response {
  int status = 404;  // 200 with a file; 404 only when even "/index.html" is missing
  std::vector<std::pair<std::string, std::string>>
      headers;            // Content-Type (that of the file sent), and Content-Encoding when "br"
  std::string missedKey;  // the requested key when it had no entry and a fallback answered; else ""
  // The body when it had to be decoded, owned by the response.
  std::string decodedBody;
  // The body when the table holds it as it is sent (a stored file, or a Brotli stream sent to a
  // client that accepts it): borrowed from the table, which lives as long as the program.
  std::optional<std::string_view> borrowedBody;
  // The answering file is a compressed stream, so the body depends on whether the client accepts
  // Brotli.
  bool negotiable = false;
  // The answering file's kind changes only with a release (see FileKind::cacheable).
  bool cacheable = false;

  [[nodiscard]] bool ok() const noexcept { return status == 200; }
  [[nodiscard]] std::string_view body() const noexcept {
    return borrowedBody ? *borrowedBody : std::string_view(decodedBody);
  }
  // The value of a header by exact name, or "" when absent.
  [[nodiscard]] std::string_view header(std::string_view name) const noexcept;
};

// The requested path of a URL under `origin` (query and fragment cut, origin removed, one trailing
// "/" removed, percent-decoded as UTF-8, leading "/" removed; empty becomes "index.html").
std::string requestedPath(std::string_view url, std::string_view origin);

// The asset key of a requested path: the path with a "/" put in front when it has none.
std::string assetKeyOf(std::string_view path);

// The keys tried in order for a request of `key`: the key itself, as a page, as a folder's page,
// then the start page. Shared by every source of files, so they fall back alike.
std::array<std::string, 4> fallbackKeys(const std::string& key);

// Answers `url` from `table`. `origin` is the prefix that URLs of this front door start with
// ("vrel://localhost" for the desktop, "http://127.0.0.1:8080" for the web edition). With
// `acceptsBrotli`, a compressed file is answered with its stored stream as it is and
// "Content-Encoding: br" (no decoding at all); a page that needs its invalid UTF-8 replaced is
// still decoded.
Response serve(const AssetTable& table, std::string_view url, std::string_view origin,
               bool acceptsBrotli = false);

}  // namespace vrel
