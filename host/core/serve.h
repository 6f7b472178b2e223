// The asset protocol: one pure function from request URL to response, shared by the desktop
// shell's scheme handler and the web edition's HTTP server.
#pragma once

#include <cstdint>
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

// What a file source found at a key.
struct Found {
  enum class Outcome : std::uint8_t {
    kMissing,   // no file there: serve() tries the next key
    kFile,      // the response holds the file's body (and any Content-Encoding)
    kAnswered,  // the response is a complete answer of its own (a refusal, an error): sent as is
  };
  Outcome outcome = Outcome::kMissing;
  std::int32_t kind = -1;      // kFile: position in the file-kind table, -1 for an unknown one
  std::uint8_t signature = 0;  // kFile: the signature the file's first bytes carry
};

// A place serve() answers from: the compiled-in table, or a folder on disk.
class FileSource {
 public:
  FileSource() = default;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  FileSource(FileSource&&) = delete;
  FileSource& operator=(FileSource&&) = delete;
  virtual ~FileSource() = default;

  // Looks up the "/"-rooted `key`, filling the fresh `response` as the outcome says.
  virtual Found find(const std::string& key, Response& response) const = 0;
};

// Answers `url` from `source`, trying in turn the requested key, the key as a page, as a folder's
// page, then the start page. The first file found
// answers 200, with the Content-Type of that file (a fallback page is a page, whatever name was
// asked for) put first among its headers, and `missedKey` set when it is a fallback.
Response serve(const FileSource& source, std::string_view url, std::string_view origin);

// Answers `url` from `table`. `origin` is the prefix that URLs of this front door start with
// ("vrel://localhost" for the desktop, "http://127.0.0.1:8080" for the web edition). With
// `acceptsBrotli`, a compressed file is answered with its stored stream as it is and
// "Content-Encoding: br" (no decoding at all); a page that needs its invalid UTF-8 replaced is
// still decoded.
Response serve(const AssetTable& table, std::string_view url, std::string_view origin,
               bool acceptsBrotli = false);

}  // namespace vrel
