#include "preview_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include "content_type.h"
#include "fd.h"
#include "file_kind.h"
#include "inline_page.h"
#include "string_match.h"
#include "utf8.h"

namespace vrel::edition {
namespace {

// The real path of `path`, or "" when it cannot be resolved (missing, a dangling link).
std::string realPath(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                             &std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

// Whether any "/"-separated part of `key` is "..", or the key holds a byte no file name can.
bool climbs(std::string_view key) {
  if (key.find('\0') != std::string_view::npos) return true;
  std::size_t start = 0;
  while (start <= key.size()) {
    const std::size_t slash = std::min(key.find('/', start), key.size());
    if (key.substr(start, slash - start) == "..") return true;
    start = slash + 1;
  }
  return false;
}

Response plainAnswer(int status, std::string text) {
  Response response;
  response.status = status;
  response.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
  response.decodedBody = std::move(text);
  return response;
}

}  // namespace

PreviewFolder::PreviewFolder(const std::string& dir, std::set<std::string> separate)
    : root_(realPath(dir)), separate_(std::move(separate)) {
  struct stat info {};
  if (root_.empty() || stat(root_.c_str(), &info) != 0) {
    throw std::runtime_error(dir + ": " + std::strerror(errno));
  }
  if (!S_ISDIR(info.st_mode)) throw std::runtime_error(dir + ": not a folder");
}

Reach PreviewFolder::read(std::string_view key, std::string& body) const {
  if (climbs(key)) return Reach::kOutside;
  const std::string file = realPath(root_ + "/" + std::string(key));
  if (file.empty()) return Reach::kMissing;
  if (file != root_ && !startsWith(file, root_ == "/" ? root_ : root_ + "/")) {
    return Reach::kOutside;
  }
  // The resolved path names no link; O_NOFOLLOW refuses one swapped in since.
  const Fd fd(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  if (!fd.valid() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return Reach::kMissing;
  }
  body.clear();
  body.reserve(static_cast<std::size_t>(info.st_size));
  return readToEnd(fd.get(), body) ? Reach::kFile : Reach::kMissing;
}

Response PreviewFolder::serve(std::string_view url, std::string_view origin,
                              std::string_view addition) const {
  const std::string path = requestedPath(url, origin);
  const std::string key = assetKeyOf(path);
  const std::array<std::string, 4> candidates = fallbackKeys(key);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    std::string body;
    const Reach reach = read(candidates[i], body);
    if (reach == Reach::kOutside) {
      return plainAnswer(403, "Forbidden: " + path + " leads outside the folder\n");
    }
    if (reach == Reach::kMissing) continue;

    Response response;
    response.status = 200;
    if (i > 0) response.missedKey = key;
    if (endsWith(candidates[i], ".html")) {
      const ReadKey readReferenced = [this, &candidates, i](const std::string& referenced) {
        std::string text;
        const Reach found = read(referenced, text);
        if (found == Reach::kFile) return text;
        throw std::runtime_error(candidates[i].substr(1) + " refers to " + referenced.substr(1) +
                                 (found == Reach::kOutside ? ", which leads outside the folder"
                                                           : ", which is not in the folder"));
      };
      std::set<std::string> inlined;
      try {
        body = inlinePage(sanitizeUtf8(body), candidates[i], separate_, readReferenced, inlined);
      } catch (const std::exception& e) {
        return plainAnswer(500, std::string(e.what()) + "\n");
      }
      const std::size_t close = findLastNoCase(body, "</body");
      body.insert(close == std::string::npos ? body.size() : close, addition);
    }
    const auto kind = fileKindOf(candidates[i]);
    response.cacheable = kind && kind->cacheable;
    response.headers = {{"Content-Type", contentTypeFor(candidates[i], body)}};
    response.decodedBody = std::move(body);
    return response;
  }
  Response failed;  // not even the start page
  failed.missedKey = key;
  return failed;
}

}  // namespace vrel::edition
