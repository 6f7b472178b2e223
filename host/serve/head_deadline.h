// A deadline for each request head: a connection that has not sent a whole request head within
// the deadline after it opened (or after its previous answer) is shut down, however slowly it
// keeps trickling bytes. The server library only knows an idle timeout, which a client sending
// one header line every few seconds never reaches.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace vrel::edition {

class HeadDeadline {
 public:
  using Clock = std::chrono::steady_clock;

  explicit HeadDeadline(Clock::duration deadline);
  ~HeadDeadline();  // stops the watch
  HeadDeadline(const HeadDeadline&) = delete;
  HeadDeadline& operator=(const HeadDeadline&) = delete;

  // Called from the server's threads with the connection's identity and socket.
  void opened(const void* connection, int fd);  // waiting for a head from now on
  void headReceived(const void* connection);    // the deadline no longer applies
  void answered(const void* connection);        // waiting for the next head from now on
  // Must come before the socket is closed, so that a reused socket number is never shut down.
  void closed(const void* connection);

 private:
  struct Watched {
    int fd;
    bool waiting;
    Clock::time_point since;
  };
  void watch();

  const Clock::duration deadline_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<const void*, Watched> connections_;
  bool stopping_ = false;
  std::thread watcher_;
};

}  // namespace vrel::edition
