/*
 * Shuts down connections that stay too long without a complete request head. opened() starts a
 * connection's clock, headReceived() stops it and answered() starts it afresh, so idle time
 * between requests counts as well. A watcher thread compares the clocks with the deadline, sharing
 * the map under the mutex.
 */
#include "head_deadline.h"

#include <sys/socket.h>

namespace vrel::edition {
namespace {

// A shutdown can come this much late: a 10 s deadline takes effect between 10 and about 10.25 s.
constexpr std::chrono::milliseconds kCheckEvery{250};

}  // namespace

HeadDeadline::HeadDeadline(Clock::duration deadline)
    : deadline_(deadline), watcher_([this] { watch(); }) {}

HeadDeadline::~HeadDeadline() {
  {
    // Setting the flag under the lock keeps the watcher from missing the wake-up between its test
    // and its sleep.
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  watcher_.join();
}

void HeadDeadline::opened(const void* connection, int fd) {
  const std::lock_guard<std::mutex> lock(mutex_);
  connections_[connection] = Watched{fd, true, Clock::now()};
}

void HeadDeadline::headReceived(const void* connection) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = connections_.find(connection);
  if (it != connections_.end()) it->second.waiting = false;
}

void HeadDeadline::answered(const void* connection) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = connections_.find(connection);
  if (it != connections_.end()) it->second = Watched{it->second.fd, true, Clock::now()};
}

void HeadDeadline::closed(const void* connection) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Must run before the socket is closed, or the watcher could shut down a reused descriptor
  // number.
  connections_.erase(connection);
}

void HeadDeadline::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!wake_.wait_for(lock, kCheckEvery, [this] { return stopping_; })) {
    const Clock::time_point now = Clock::now();
    for (auto& [connection, watched] : connections_) {
      if (watched.waiting && now - watched.since > deadline_) {
        // The server sees the connection end and closes it on its own thread.
        shutdown(watched.fd, SHUT_RDWR);
        // Keeps later rounds from shutting the same connection again.
        watched.waiting = false;
      }
    }
  }
}

}  // namespace vrel::edition
