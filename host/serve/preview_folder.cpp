#include "preview_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "content_type.h"
#include "fd.h"
#include "file_kind.h"
#include "inline_page.h"
#include "string_match.h"
#include "utf8.h"

namespace vrel::edition {
namespace {

// The real path of `path`, or "" when it cannot be resolved.
std::string realPath(const std::string& path) {
  // realpath() with a null buffer allocates the result with malloc, so it has to go back through
  // free().
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                             &std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

// Whether any "/"-separated part of `key` is "..", or the key holds a byte no file name can.
bool climbs(std::string_view key) {
  // A NUL would end the path early at c_str(), and the name checked would differ from the name
  // opened.
  if (key.find('\0') != std::string_view::npos) return true;
  std::size_t start = 0;
  // For "/a/.." the parts are "", "a" and "..", and the last one matches. The last part ends at
  // key.size(), which moves start past the end and stops the loop.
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
  response.headers = {{"Content-Type", std::string(typeOfExtension("txt")) + "; charset=utf-8"}};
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

Reach PreviewFolder::open(std::string_view key, Fd& file) const {
  if (climbs(key)) return Reach::kOutside;
  const Fd root(::open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!root.valid()) return Reach::kMissing;
  std::vector<Fd> below;             // the folders walked into, innermost last
  std::vector<std::string> pending;  // the parts still to walk, the next one last
  const auto push = [&pending](std::string_view path) {
    for (std::size_t end = path.size(); end != std::string_view::npos && end > 0;) {
      const std::size_t slash = path.rfind('/', end - 1);
      const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
      if (end > start) pending.emplace_back(path.substr(start, end - start));
      end = slash;
    }
  };
  push(key);
  int links = 0;
  while (!pending.empty()) {
    const std::string part = std::move(pending.back());
    pending.pop_back();
    if (part == ".") continue;
    if (part == "..") {  // only from a link's target: the key itself never climbs
      if (below.empty()) return Reach::kOutside;
      below.pop_back();
      continue;
    }
    const int here = below.empty() ? root.get() : below.back().get();
    const bool last = pending.empty();
    Fd next(openat(here, part.c_str(),
                   (last ? O_RDONLY | O_NONBLOCK : O_PATH | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC));
    if (next.valid()) {
      if (!last) {
        below.push_back(std::move(next));
        continue;
      }
      struct stat info {};
      if (fstat(next.get(), &info) != 0 || !S_ISREG(info.st_mode)) return Reach::kMissing;
      file = std::move(next);
      return Reach::kFile;
    }
    // Not opened: a link (walked in its place), or missing, or not a folder where one is needed.
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlinkat(here, part.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size() || ++links > 40) {
      return Reach::kMissing;
    }
    std::string_view path(target.data(), static_cast<std::size_t>(length));
    if (path.front() == '/') {
      // An absolute target leads inside only through the folder's own real path.
      if (root_ != "/") {
        if (!startsWith(path, root_) || (path.size() > root_.size() && path[root_.size()] != '/')) {
          return Reach::kOutside;
        }
        path.remove_prefix(root_.size());
      }
      below.clear();
    }
    push(path);
  }
  return Reach::kMissing;  // the key names the folder itself
}

Reach PreviewFolder::read(std::string_view key, std::string& body) const {
  Fd file;
  const Reach reach = open(key, file);
  if (reach != Reach::kFile) return reach;
  body.clear();
  return readToEnd(file.get(), body) ? Reach::kFile : Reach::kMissing;
}

namespace {

// The folder as a file source for serve(). A page is read and inlined; any other file is left
// open in `answer`, to be sent as it is read.
class FolderSource final : public FileSource {
 public:
  FolderSource(const PreviewFolder& folder, const std::set<std::string>& separate,
               std::string_view path, std::string_view addition, PreviewAnswer& answer) noexcept
      : folder_(folder), separate_(separate), path_(path), addition_(addition), answer_(answer) {}

  Found find(const std::string& key, Response& response) const override {
    answer_.file = Fd();
    answer_.size = 0;
    const Reach reach = folder_.open(key, answer_.file);
    if (reach == Reach::kOutside) {
      response =
          plainAnswer(403, "Forbidden: " + std::string(path_) + " leads outside the folder\n");
      return {Found::Outcome::kAnswered};
    }
    if (reach == Reach::kMissing) return {};
    std::string body;
    const bool page = endsWith(key, ".html");
    if (page) {
      if (!readToEnd(answer_.file.get(), body)) return {};
      answer_.file = Fd();
      const ReadKey readReferenced = [this, &key](const std::string& referenced) {
        std::string text;
        const Reach found = folder_.read(referenced, text);
        if (found == Reach::kFile) return text;
        throw std::runtime_error(key.substr(1) + " refers to " + referenced.substr(1) +
                                 (found == Reach::kOutside ? ", which leads outside the folder"
                                                           : ", which is not in the folder"));
      };
      std::set<std::string> inlined;
      try {
        body = inlinePage(sanitizeUtf8(body), key, separate_, readReferenced, inlined);
      } catch (const std::exception& e) {
        response = plainAnswer(500, std::string(e.what()) + "\n");
        return {Found::Outcome::kAnswered};
      }
      const std::size_t close = findLastNoCase(body, "</body");
      body.insert(close == std::string::npos ? body.size() : close, addition_);
    } else {
      // The type comes from the file's first bytes, as browsers sniff them; the rest is sent
      // from the file as it is read.
      struct stat info {};
      if (fstat(answer_.file.get(), &info) != 0) return {};
      answer_.size = static_cast<std::uint64_t>(info.st_size);
      std::array<char, 512> head{};
      const ssize_t got = pread(answer_.file.get(), head.data(), head.size(), 0);
      body.assign(head.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    const auto kind = fileKindIndexOf(key);
    const Found found{Found::Outcome::kFile, kind ? static_cast<std::int32_t>(*kind) : -1,
                      bodySignature(body)};
    if (page) response.decodedBody = std::move(body);
    return found;
  }

 private:
  const PreviewFolder& folder_;
  const std::set<std::string>& separate_;
  std::string_view path_;
  std::string_view addition_;
  PreviewAnswer& answer_;
};

}  // namespace

PreviewAnswer PreviewFolder::serve(std::string_view url, std::string_view origin,
                                   std::string_view addition) const {
  PreviewAnswer answer;
  const std::string path = requestedPath(url, origin);
  answer.response =
      vrel::serve(FolderSource(*this, separate_, path, addition, answer), url, origin);
  if (!answer.response.ok()) {
    answer.file = Fd();  // a refusal or no file at all: nothing is sent from a file
    answer.size = 0;
  }
  return answer;
}

}  // namespace vrel::edition
