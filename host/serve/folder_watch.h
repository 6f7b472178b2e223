// Watches a folder and everything below it for changes (inotify), and calls back once a burst of
// changes has settled, so an editor's save (write, rename, touch) counts as one change.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <thread>

#include "fd.h"

namespace vrel::edition {

class FolderWatch {
 public:
  // Starts watching `root` and its subfolders (new ones included); `changed` runs on the watch's
  // own thread after each settled burst. Throws std::runtime_error when the watch cannot start.
  FolderWatch(std::string root, std::function<void()> changed);
  ~FolderWatch();  // stops the thread
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

 private:
  void addTree(const std::string& folder);
  // Reads the waiting events; true when any of them is a change.
  bool drain();
  void run();

  const std::string root_;
  const std::function<void()> changed_;
  Fd inotify_;
  Fd stop_;                             // an eventfd written to stop the thread
  std::map<int, std::string> folders_;  // watch descriptor -> folder path
  std::thread thread_;
};

}  // namespace vrel::edition
