#include "site_export.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "fd.h"
#include "serve.h"

namespace vrel::edition {
namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

std::runtime_error failure(const std::string& what, int error) {
  return std::runtime_error(what + ": " + std::strerror(error));
}

// Every byte but unreserved characters and "/" percent-encoded, so the key goes through serve()'s
// decoding unchanged.
std::string percentEncoded(std::string_view key) {
  std::string out;
  for (const char c : key) {
    // isalnum() is undefined for negative values, which a plain char may have for bytes above
    // 0x7F.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      // "/a b?.txt" becomes "/a%20b%3F.txt"; a bare "?" would start the query. A percent sign
      // becomes %25, so a key that already looks encoded still decodes to itself.
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

// Removes the folder `name` under `parent` and everything in it, following no link.
void removeTree(int parent, const std::string& name) {
  // For a link this open fails, and the rmdir at the end fails on it too, so what it points to is
  // left alone.
  const int fd = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    DIR* folder = fdopendir(fd);  // owns fd from here
    if (folder == nullptr) {
      close(fd);
    } else {
      // The names are gathered before anything is deleted, because it is unspecified how readdir()
      // treats entries that change during the scan.
      std::vector<std::pair<std::string, bool>> children;
      while (const dirent* entry = readdir(folder)) {
        const std::string child = entry->d_name;
        if (child != "." && child != "..") children.emplace_back(child, entry->d_type == DT_DIR);
      }
      for (const auto& [child, isFolder] : children) {
        if (isFolder) {
          removeTree(dirfd(folder), child);
        } else {
          unlinkat(dirfd(folder), child.c_str(), 0);
        }
      }
      closedir(folder);
    }
  }
  // This removes only an empty folder, so it must follow the children. Errors are ignored
  // throughout, as this runs from a destructor during cleanup.
  unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

// Whether the folder `info` describes lets this process write in it by its mode and owner, as it
// would let any user: the superuser's power to write anywhere does not count.
bool writableByMode(const struct stat& info) {
  if (info.st_uid == geteuid()) return (info.st_mode & S_IWUSR) != 0;
  bool inGroup = info.st_gid == getegid();
  const int count = getgroups(0, nullptr);
  if (!inGroup && count > 0) {
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got && !inGroup; ++i)
      inGroup = groups[static_cast<std::size_t>(i)] == info.st_gid;
  }
  return (info.st_mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
}

// What `dir` is now: absent, an empty folder (its permissions kept for the export), or a refusal
// with its reason.
enum class Target { kAbsent, kEmptyFolder };

Target checkTarget(const std::string& dir, mode_t& mode) {
  struct stat info {};
  if (lstat(dir.c_str(), &info) != 0) {
    if (errno == ENOENT) return Target::kAbsent;
    throw failure("cannot use " + dir, errno);
  }
  if (S_ISLNK(info.st_mode)) throw std::runtime_error(dir + " is a symbolic link, not a folder");
  if (!S_ISDIR(info.st_mode)) throw std::runtime_error(dir + " is not a folder");
  // Replacing the folder must be what writing into it would be: the owner's own folder, open to
  // the owner's writing.
  if (info.st_uid != geteuid()) throw std::runtime_error(dir + " belongs to another user");
  if ((info.st_mode & S_IWUSR) == 0) throw failure("cannot write into " + dir, EACCES);
  mode = info.st_mode & 07777;
  DIR* folder = opendir(dir.c_str());
  if (folder == nullptr) throw failure("cannot read " + dir, errno);
  bool empty = true;
  while (const dirent* entry = readdir(folder)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      empty = false;
      break;
    }
  }
  closedir(folder);
  if (!empty) throw std::runtime_error(dir + " exists and is not empty");
  return Target::kEmptyFolder;
}

// The export in progress: a private folder beside the target, removed unless committed.
class Staging {
 public:
  Staging(const std::string& parent, const std::string& name)
      : parent_(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (parent_.get() < 0) throw failure("cannot use the folder " + parent, errno);
    // For the parent "/srv" and the name "site" this gives "/srv/.site.export-" and six characters
    // that mkdtemp() fills in. Staying in the same parent lets commit() use rename(), which cannot
    // cross file systems.
    std::string pattern = parent + "/." + name + ".export-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
      throw failure("cannot create a folder in " + parent, errno);
    path_ = pattern;
    // Skips the parent and one slash. For the parent "/" the pattern starts with "//", and
    // skipping two characters still leaves just the name.
    name_ = pattern.substr(parent.size() + 1);
  }
  ~Staging() {
    if (!committed_) removeTree(parent_.get(), name_);
  }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  // Writes `bytes` to the new file `key` ("/"-rooted) below the folder, making its folders; no
  // existing file or link is ever opened.
  void write(std::string_view key, std::string_view bytes, const std::string& shownAs) {
    Fd folder(
        openat(parent_.get(), name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) throw failure("cannot open " + path_, errno);
    // Skips the leading slash. "/docs/img/a.png" makes "docs", then "img" inside it, then the file
    // "a.png"; "/index.html" makes no folder.
    std::size_t start = 1;
    int current = folder.get();
    // Keeps each folder's descriptor open until the return, since current is a bare number that
    // owns nothing.
    std::vector<std::unique_ptr<Fd>> opened;
    for (std::size_t slash = key.find('/', start); slash != std::string_view::npos;
         slash = key.find('/', start)) {
      const std::string part(key.substr(start, slash - start));
      // EEXIST is normal, as an earlier key may have made the folder. If the name is a file or a
      // link instead, the open below fails.
      if (mkdirat(current, part.c_str(), 0755) != 0 && errno != EEXIST) {
        throw failure("cannot create a folder for " + shownAs, errno);
      }
      opened.push_back(std::make_unique<Fd>(
          openat(current, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)));
      if (opened.back()->get() < 0) throw failure("cannot create a folder for " + shownAs, errno);
      current = opened.back()->get();
      start = slash + 1;
    }
    const std::string file(key.substr(start));
    Fd out(
        openat(current, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.get() < 0) throw failure("cannot write " + shownAs, errno);
    // One write() may take only part of the bytes, so the loop goes on from where it stopped. An
    // empty asset skips the loop and leaves an empty file.
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t written = ::write(out.get(), bytes.data() + done, bytes.size() - done);
      if (written < 0) {
        if (errno == EINTR) continue;
        throw failure("cannot write " + shownAs, errno);
      }
      done += static_cast<std::size_t>(written);
    }
  }

  // Moves the folder to `dir` (new, or an empty folder it replaces) in one step; it takes `mode`,
  // or, for a new one, the usual mode of a new folder.
  void commit(const std::string& dir, std::optional<mode_t> mode) {
    // mkdtemp's folder is private to its owner; the export is for a web server to read.
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmodat(parent_.get(), name_.c_str(), mode.value_or(0755 & ~mask), 0) != 0) {
      throw failure("cannot set the permissions of " + path_, errno);
    }
    if (rename(path_.c_str(), dir.c_str()) != 0) {
      if (errno == ENOTEMPTY || errno == EEXIST) {
        throw std::runtime_error(dir + " is no longer empty: something was put there meanwhile");
      }
      throw failure("cannot move the export to " + dir, errno);
    }
    committed_ = true;
  }

 private:
  Fd parent_;
  std::string path_;
  std::string name_;
  bool committed_ = false;
};

// Creates `path` and its missing parents; returns those it created, outermost first.
std::vector<std::string> makeFolders(const std::string& path) {
  std::vector<std::string> created;
  // The search starts at 1 so that the root of an absolute path is not a step of its own.
  // "/srv/a/b" gives "/srv", "/srv/a" and "/srv/a/b"; the last has no further slash and ends the
  // loop.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), 0755) == 0) {
      created.push_back(prefix);
    } else if (errno != EEXIST) {
      // rmdir() below may overwrite errno, so the cause is kept first.
      const int error = errno;
      for (auto it = created.rbegin(); it != created.rend(); ++it) rmdir(it->c_str());
      throw failure("cannot create " + prefix, error);
    }
    if (slash == std::string::npos) return created;
  }
}

}  // namespace

ExportStopped::ExportStopped(int signal)
    : std::runtime_error(std::string("stopped by SIG") + sigabbrev_np(signal)), signal_(signal) {}

StopSignals::StopSignals() {
  sigemptyset(&set_);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set_, signal);
  pthread_sigmask(SIG_BLOCK, &set_, &previous_);
}

StopSignals::~StopSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

void stopWhenAsked() {
  sigset_t pending;
  if (sigpending(&pending) != 0) return;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (sigismember(&pending, signal) == 1) {
      const timespec now{};
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, signal);
      sigtimedwait(&one, nullptr, &now);  // taken, to be raised again once everything is removed
      throw ExportStopped(signal);
    }
  }
}

std::vector<std::string> exportLeftovers(const std::string& dir) {
  std::string root = dir;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  const std::size_t slash = root.rfind('/');
  const std::string parent = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : root.substr(0, slash);
  const std::string prefix =
      "." + (slash == std::string::npos ? root : root.substr(slash + 1)) + ".export-";
  std::vector<std::string> found;
  DIR* folder = opendir(parent.c_str());
  if (folder == nullptr) return found;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view entryName = entry->d_name;
    if (entryName.size() == prefix.size() + 6 && entryName.substr(0, prefix.size()) == prefix) {
      found.push_back((parent == "/" ? "" : parent) + "/" + std::string(entryName));
    }
  }
  closedir(folder);
  std::sort(found.begin(), found.end());
  return found;
}

std::size_t exportFiles(const AssetTable& table, const std::string& dir) {
  std::string root = dir;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  if (root.empty()) throw std::runtime_error("no folder given");
  mode_t kept = 0;
  const bool replacing = checkTarget(root, kept) == Target::kEmptyFolder;
  const std::size_t slash = root.rfind('/');
  const std::string parent = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : root.substr(0, slash);
  const std::string name = slash == std::string::npos ? root : root.substr(slash + 1);
  if (name == "." || name == ".." || name.empty()) {
    throw std::runtime_error(dir + " is not a folder that can be created or replaced");
  }
  // Missing parents are made, and removed again if the export fails.
  std::vector<std::string> createdParents =
      slash == std::string::npos || slash == 0 ? std::vector<std::string>{} : makeFolders(parent);
  try {
    struct stat parentInfo {};
    if (stat(parent.c_str(), &parentInfo) != 0)
      throw failure("cannot use the folder " + parent, errno);
    if (!writableByMode(parentInfo)) throw failure("cannot create a folder in " + parent, EACCES);
    Staging staging(parent, name);
    constexpr std::string_view kOrigin = "http://export";
    std::size_t written = 0;
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
      const std::string_view key = table.keyAt(slot);
      const std::string url = std::string(kOrigin) + percentEncoded(key);
      const Response plain = vrel::serve(table, url, kOrigin);
      if (!plain.ok() || plain.missedKey == key) {
        throw std::runtime_error("cannot read " + std::string(key) + " from the asset table");
      }
      stopWhenAsked();
      staging.write(key, plain.body(), root + std::string(key));
      ++written;
      // The stream a client that accepts Brotli is sent, for a static host to send the same.
      const Response compressed = vrel::serve(table, url, kOrigin, true);
      if (compressed.header("Content-Encoding") == "br") {
        const std::string brKey = std::string(key) + ".br";
        staging.write(brKey, compressed.body(), root + brKey);
        ++written;
      }
    }
    stopWhenAsked();
    staging.commit(root, replacing ? std::optional<mode_t>(kept) : std::nullopt);
    return written;
  } catch (...) {
    for (auto it = createdParents.rbegin(); it != createdParents.rend(); ++it) rmdir(it->c_str());
    throw;
  }
}

}  // namespace vrel::edition
