/*
 * Keeps one inotify watch per folder and a map from watch descriptor to path, since events carry
 * only the descriptor and a name. The constructor walks the tree and then starts the thread, which
 * alone uses the map from then on, so there is no lock. That thread polls the inotify descriptor
 * and a stop descriptor, drains events, and calls back once no event has come for the settling
 * time.
 */
#include "folder_watch.h"

#include <dirent.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vrel::edition {
namespace {

// The last two are not events but conditions on adding a watch: the path must be a folder and not
// a symbolic link.
constexpr std::uint32_t kEvents = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                  IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_ONLYDIR |
                                  IN_DONT_FOLLOW;
// Quiet time that ends a burst: an editor's save is several events within a few milliseconds.
constexpr int kSettleMilliseconds = 120;

}  // namespace

FolderWatch::FolderWatch(std::string root, std::function<void()> changed)
    : root_(std::move(root)),
      changed_(std::move(changed)),
      inotify_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)),
      stop_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!inotify_.valid() || !stop_.valid()) {
    throw std::runtime_error(std::string("cannot watch the folder: ") + std::strerror(errno));
  }
  addTree(root_);
  if (folders_.empty()) {
    throw std::runtime_error("cannot watch " + root_ + ": " + std::strerror(errno));
  }
  // Started last, when the map is filled and nothing in the constructor can throw any more.
  thread_ = std::thread([this] { run(); });
}

// Joins before the members go, so a callback already running is waited for; the callback must
// therefore not destroy this object.
FolderWatch::~FolderWatch() {
  const std::uint64_t one = 1;
  if (write(stop_.get(), &one, sizeof one) < 0) {
    // The eventfd cannot be full after one write; nothing else can fail here.
  }
  if (thread_.joinable()) thread_.join();
}

void FolderWatch::addTree(const std::string& folder) {
  // The watch comes before the listing, so a subfolder made in between shows up as an event, in
  // the listing or both. Adding a folder twice yields the same descriptor and just rewrites its
  // entry.
  const int watch = inotify_add_watch(inotify_.get(), folder.c_str(), kEvents);
  if (watch < 0) return;  // gone already, or not a folder (a link is not followed)
  folders_[watch] = folder;
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return;
  std::vector<std::string> children;
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != ".." && entry->d_type == DT_DIR) {
      std::string child = folder;
      child.append("/").append(name);
      children.push_back(std::move(child));
    }
  }
  closedir(listing);
  // Recursing after closedir() keeps one listing open at a time, however deep the tree.
  for (const std::string& child : children) addTree(child);
}

bool FolderWatch::drain() {
  bool any = false;
  alignas(inotify_event) std::array<char, 16384> buffer{};
  for (;;) {
    const ssize_t got = read(inotify_.get(), buffer.data(), buffer.size());
    // The descriptor is non-blocking, so an empty queue ends the loop with an error instead of a
    // wait.
    if (got <= 0) return any;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      // Events vary in size: len counts the name with its padding, and is 0 when there is no name.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if ((event->mask & IN_IGNORED) != 0) {
        folders_.erase(event->wd);
        continue;
      }
      any = true;
      const auto folder = folders_.find(event->wd);
      if ((event->mask & IN_ISDIR) != 0 && (event->mask & (IN_CREATE | IN_MOVED_TO)) != 0 &&
          folder != folders_.end() && event->len > 0) {
        addTree(folder->second + "/" + event->name);  // a new subfolder: watch it too
      }
    }
  }
}

void FolderWatch::run() {
  std::array<pollfd, 2> waits{pollfd{inotify_.get(), POLLIN, 0}, pollfd{stop_.get(), POLLIN, 0}};
  bool pending = false;
  for (;;) {
    // With a change pending, wait only until the burst has settled.
    const int ready = poll(waits.data(), waits.size(), pending ? kSettleMilliseconds : -1);
    if (ready < 0 && errno == EINTR) continue;
    // Stopping is tested before anything else, so a burst not yet settled is dropped without a
    // callback.
    if (ready < 0 || (waits[1].revents & POLLIN) != 0) return;
    // Zero comes only with a change pending, as the other wait has no timeout. Each new event
    // restarts the wait: events at 0, 50 and 100 ms lead to one call at about 220 ms.
    if (ready == 0) {
      pending = false;
      changed_();
      continue;
    }
    if (drain()) pending = true;
  }
}

}  // namespace vrel::edition
