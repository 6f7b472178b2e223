#include "serve.h"

#include <array>

#include "content_type.h"
#include "string_match.h"
#include "utf8.h"

namespace vrel {
namespace {

constexpr std::string_view kIndexKey = "/index.html";

std::string keyOf(std::string_view path) {
  if (!path.empty() && path.front() == '/') return std::string(path);
  std::string key = "/";
  key += path;
  return key;
}

}  // namespace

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
  std::string decoded = sanitizeUtf8(percentDecodeBytes(path));
  if (decoded.empty()) return "index.html";
  decoded.erase(0, 1);
  return decoded;
}

Response serve(const AssetTable& table, std::string_view url, std::string_view origin) {
  const std::string path = requestedPath(url, origin);
  const std::string key = keyOf(path);

  Response response;
  std::optional<std::string> body = table.get(key);
  std::string answeredKey = key;
  if (!body) {
    response.missedKey = key;
    const std::array<std::string, 3> fallbacks{key + ".html", key + "/index.html",
                                               std::string(kIndexKey)};
    for (const std::string& fallback : fallbacks) {
      body = table.get(fallback);
      if (body) {
        answeredKey = fallback;
        break;
      }
    }
  }
  if (!body) return response;  // not even the start page: the request fails

  response.status = 200;
  // A page is served as UTF-8; one that is valid already (the usual case) is not copied.
  const bool page = endsWith(answeredKey, ".html");
  response.body = page && !isValidUtf8(*body) ? sanitizeUtf8(*body) : std::move(*body);
  response.headers = {{"Content-Type", contentTypeFor(path, response.body)},
                      {"Access-Control-Allow-Origin", std::string(origin)}};
  return response;
}

}  // namespace vrel
