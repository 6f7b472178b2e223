#include "serve.h"

#include <array>

#include "content_type.h"
#include "file_kind.h"
#include "string_match.h"
#include "utf8.h"

namespace vrel {
namespace {

constexpr std::string_view kIndexKey = "/index.html";

// The keys tried in order for a request of `key`: the key itself, as a page, as a folder's page,
// then the start page.
std::array<std::string, 4> fallbackKeys(const std::string& key) {
  return {key, key + ".html", key + "/index.html", std::string(kIndexKey)};
}

}  // namespace

std::string assetKeyOf(std::string_view path) {
  if (!path.empty() && path.front() == '/') return std::string(path);
  std::string key = "/";
  key += path;
  return key;
}

std::string_view Response::header(std::string_view name) const noexcept {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return {};
}

std::string requestedPath(std::string_view url, std::string_view origin) {
  url = url.substr(0, url.find_first_of("?#"));
  std::string_view path;
  // The origin must end where the path begins: "vrel://localhost.other/" is another host.
  if (url.substr(0, origin.size()) == origin &&
      (url.size() == origin.size() || url[origin.size()] == '/')) {
    path = url.substr(origin.size());
  }
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  // The trailing slash goes before decoding, so an encoded "%2F" at the end stays part of the
  // path. Repair comes after decoding because escapes can produce ill-formed bytes.
  std::string decoded = sanitizeUtf8(percentDecodeBytes(path));
  if (decoded.empty()) return "index.html";
  decoded.erase(0, 1);
  return decoded;
}

namespace {

// Fills the body of `response` from the entry `key`; false when its stream does not decode.
bool loadBody(const AssetTable& table, std::string_view key, const AssetInfo& info,
              bool acceptsBrotli, Response& response) {
  // A page is served as UTF-8; one known to be valid (the usual case) is neither scanned nor
  // copied.
  const bool needsRepair = !info.validUtf8 && endsWith(key, ".html");
  if (info.storage == AssetStorage::kCompressed) {
    // Set before the client's choice is looked at, so it also holds for answers sent decoded.
    response.negotiable = true;
    if (acceptsBrotli && !needsRepair) {
      response.borrowedBody = table.lookup(key);
      response.headers.emplace_back("Content-Encoding", "br");
      return true;
    }
  }
  if (info.storage == AssetStorage::kStored) {
    response.borrowedBody = table.storedView(key);
    if (response.borrowedBody) return true;
  }
  std::optional<std::string> body = table.get(key);
  if (!body) return false;
  response.decodedBody = needsRepair ? sanitizeUtf8(*body) : std::move(*body);
  return true;
}

// The compiled-in table as a file source.
class TableSource final : public FileSource {
 public:
  TableSource(const AssetTable& table, bool acceptsBrotli) noexcept
      : table_(table), acceptsBrotli_(acceptsBrotli) {}

  Found find(const std::string& key, Response& response) const override {
    const auto info = table_.info(key);
    if (!info || !loadBody(table_, key, *info, acceptsBrotli_, response)) return {};
    return {Found::Outcome::kFile, info->kind, info->signature};
  }

 private:
  const AssetTable& table_;
  bool acceptsBrotli_;
};

}  // namespace

Response serve(const FileSource& source, std::string_view url, std::string_view origin) {
  const std::string path = requestedPath(url, origin);
  const std::string key = assetKeyOf(path);
  const std::array<std::string, 4> candidates = fallbackKeys(key);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    Response response;
    const Found found = source.find(candidates[i], response);
    if (found.outcome == Found::Outcome::kMissing) continue;
    if (found.outcome == Found::Outcome::kAnswered) return response;
    response.status = 200;
    if (i > 0) response.missedKey = key;
    response.cacheable =
        found.kind >= 0 && fileKindAt(static_cast<std::size_t>(found.kind)).cacheable;
    response.headers.insert(response.headers.begin(),
                            {"Content-Type", contentTypeFor(candidates[i], found.signature)});
    return response;
  }
  Response failed;  // not even the start page: the request fails
  failed.missedKey = key;
  return failed;
}

Response serve(const AssetTable& table, std::string_view url, std::string_view origin,
               bool acceptsBrotli) {
  return serve(TableSource(table, acceptsBrotli), url, origin);
}

}  // namespace vrel
