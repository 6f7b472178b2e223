#include "connection_guard.h"

#include <linux/sockios.h>
#include <linux/tcp.h>  // the kernel's tcp_info, with its byte counters
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace vrel::edition {
namespace {

// Descriptors kept back from the connection limit for the server's own use (listening socket,
// polling, log, threads).
constexpr rlim_t kReservedDescriptors = 64;
constexpr rlim_t kMostConnections = rlim_t{1} << 20;

constexpr std::chrono::milliseconds kCheckEvery{250};
// A request still coming in after this long is slow: a browser sends its head in one piece.
constexpr std::chrono::seconds kSlowRequest{1};
// How many connections of each order making room elsewhere looks at, past the new client's own:
// the first are the longest idle.
constexpr std::size_t kLongestLooks = 16;

struct Counters {
  std::uint64_t received = 0;  // bytes received from the client
  std::uint64_t acked = 0;     // bytes of answers the client has acknowledged
  int unsent = 0;              // bytes of answers still queued in the kernel
};

// What the kernel counts for a TCP connection; zeros for other sockets.
Counters countersOf(int fd) {
  Counters counters;
  tcp_info info{};
  socklen_t length = sizeof info;
  if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0) {
    counters.received = info.tcpi_bytes_received;
    counters.acked = info.tcpi_bytes_acked;
  }
  if (ioctl(fd, SIOCOUTQ, &counters.unsent) != 0) counters.unsent = 0;
  return counters;
}

// An answer ended since the connection was last looked at: what it has received by now counts as
// what it had received when the answer ended (a request begun since then is not seen).
template <typename Watched>
void notePendingReceived(Watched& watched, const Counters& counters) {
  if (!watched.receivedPending) return;
  watched.receivedThen = counters.received;
  watched.receivedPending = false;
}

}  // namespace

unsigned connectionDescriptors() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
    if (limit.rlim_cur < limit.rlim_max) {
      rlimit raised = limit;
      raised.rlim_cur = limit.rlim_max;
      if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
  }
  const rlim_t usable = std::min(limit.rlim_cur, kMostConnections);
  return static_cast<unsigned>(usable > 2 * kReservedDescriptors ? usable - kReservedDescriptors
                                                                 : usable / 2);
}

GuardLimits serverLimits(unsigned descriptors) {
  return GuardLimits{kRequestSeconds, kMinimumBytesPerSecond, kRateWindow, kConnectionsPerAddress,
                     // From here on, idle connections and held questions make room.
                     descriptors - std::max(16U, descriptors / 20),
                     // The total; above it, room for connections shut but not closed yet.
                     descriptors - std::max(8U, descriptors / 100), descriptors};
}

std::string addressGroup(const sockaddr* address) {
  if (address == nullptr) return {};
  if (address->sa_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    return std::string("4:") + std::string(reinterpret_cast<const char*>(&in), sizeof in);
  }
  if (address->sa_family == AF_INET6) {
    const auto& in6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    const auto* bytes = reinterpret_cast<const char*>(in6.s6_addr);
    if (IN6_IS_ADDR_V4MAPPED(&in6)) return std::string("4:") + std::string(bytes + 12, 4);
    return std::string("6:") + std::string(bytes, 8);
  }
  return {};
}

ConnectionGuard::ConnectionGuard(const GuardLimits& limits, Release release)
    : limits_(limits),
      now_([] { return Clock::now(); }),
      release_(std::move(release)),
      watcher_([this] { watch(); }) {}

ConnectionGuard::ConnectionGuard(const GuardLimits& limits, Now now, Release release)
    : limits_(limits), now_(std::move(now)), release_(std::move(release)) {}

ConnectionGuard::~ConnectionGuard() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (watcher_.joinable()) watcher_.join();
}

template <typename Members>
ConnectionGuard::Watched* ConnectionGuard::roomMaker(const Members& members, bool lastResort,
                                                     const void** id) {
  // The connection idle the longest (a kept-alive one between requests, or a held question); when
  // none is idle, or the idlest has only just had its answer, the one that has been sending its
  // request the longest, past the time any client needs for one; as a last resort, any request
  // still coming in, the oldest first.
  struct Candidate {
    const void* id = nullptr;
    Watched* watched = nullptr;
    void consider(const void* connection, Watched& candidate) {
      if (watched == nullptr || candidate.since < watched->since) {
        id = connection;
        watched = &candidate;
      }
    }
  } idlest, slowest, oldest;
  const Clock::time_point now = now_();
  for (const auto& [connection, member] : members) {
    Watched& watched = *member;
    if (watched.fd < 0) continue;
    if (watched.phase == Phase::kRequest) {
      // Before its first answer a connection has nothing queued and is not idle: only one that
      // has had an answer needs the kernel's counters.
      bool idle = false;
      if (watched.keptAlive) {
        const Counters counters = countersOf(watched.fd);
        notePendingReceived(watched, counters);
        if (counters.unsent > 0) continue;  // an answer is still going out
        idle = counters.received == watched.receivedThen;
      }
      if (!idle) {
        if (now - watched.since >= kSlowRequest) slowest.consider(connection, watched);
        if (lastResort) oldest.consider(connection, watched);
        continue;
      }
    } else if (watched.phase != Phase::kHeld) {
      continue;
    }
    idlest.consider(connection, watched);
  }
  // A reader between the parts of a page is idle for a moment only: a slow request goes first.
  Candidate chosen = idlest;
  if (chosen.watched == nullptr ||
      (slowest.watched != nullptr && chosen.watched->phase == Phase::kRequest &&
       now - chosen.watched->since < kSlowRequest)) {
    chosen = slowest;
  }
  if (chosen.watched == nullptr) chosen = oldest;
  *id = chosen.id;
  return chosen.watched;
}

ConnectionGuard::Watched* ConnectionGuard::longestIdleElsewhere(const std::string& group,
                                                                bool lastResort, const void** id) {
  std::vector<Member> members;
  for (const Order* order : {&idleOrder_, &requestOrder_}) {
    std::size_t looked = 0;
    for (auto it = order->begin(); it != order->end() && looked < kLongestLooks; ++it) {
      if (it->second->group == group) continue;  // a client never makes room for itself
      members.push_back(*it);
      ++looked;
    }
  }
  return roomMaker(members, lastResort, id);
}

bool ConnectionGuard::displacedLately(const std::string& group, Clock::time_point now) {
  while (!displacedOrder_.empty() &&
         (now - displacedOrder_.front().first >= limits_.requestDeadline ||
          displacedOrder_.size() > limits_.mostConnections)) {
    const auto& [when, forgotten] = displacedOrder_.front();
    const auto noted = displaced_.find(forgotten);
    if (noted != displaced_.end() && noted->second == when) displaced_.erase(noted);
    displacedOrder_.pop_front();
  }
  return displaced_.count(group) != 0;
}

void ConnectionGuard::noteDisplaced(const std::string& group, Clock::time_point now) {
  displaced_[group] = now;
  displacedOrder_.emplace_back(now, group);
}

void ConnectionGuard::leaveOrder(Watched& watched) {
  if (watched.order == nullptr) return;
  watched.order->erase(watched.orderPlace);
  watched.order = nullptr;
}

void ConnectionGuard::reorder(const void* connection, Watched& watched) {
  leaveOrder(watched);
  if (watched.fd < 0) return;
  Order* order = nullptr;
  if (watched.phase == Phase::kHeld || (watched.phase == Phase::kRequest && watched.keptAlive)) {
    order = &idleOrder_;
  } else if (watched.phase == Phase::kRequest) {
    order = &requestOrder_;
  }
  if (order == nullptr) return;
  watched.order = order;
  watched.orderPlace = order->insert(order->end(), Member{connection, &watched});
}

void ConnectionGuard::setPlaces(Group& group, std::size_t places) {
  groupsByPlaces_.erase({group.places, &group});
  group.places = places;
  groupsByPlaces_.insert({places, &group});
}

bool ConnectionGuard::admit(const sockaddr* address) {
  const std::string group = addressGroup(address);
  const void* released = nullptr;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto placed = groups_.find(group);
    const std::size_t own = placed != groups_.end() ? placed->second.places : 0;
    if (own >= limits_.connectionsPerAddress) return false;
    // Connections admitted on other threads and not opened yet count too: a burst accepted at
    // once on every thread would otherwise pass the total together.
    const std::size_t taken = connections_.size() + admitting_;
    if (taken >= limits_.roomyBelow) {
      // Past the descriptors, those shut must close before any new connection is taken.
      if (taken >= limits_.mostDescriptors) return false;
      const bool full = taken - shutOpen_ >= limits_.mostConnections;
      // The client holding the most connections makes room for one holding fewer, even after
      // this one. A client never makes room for itself: its connections would only change hands,
      // each one shut coming back for the place of another.
      Group* largest = groupsByPlaces_.empty() ? nullptr : groupsByPlaces_.rbegin()->second;
      const std::size_t most = largest != nullptr ? largest->places : 0;
      const void* id = nullptr;
      Watched* making = nullptr;
      if (own < most && sharesSpareDescriptors(own, most, taken)) {
        // When full, any request of its still coming in may go.
        if (own + 1 < most) making = roomMaker(largest->open, full, &id);
        // At the total, when no client holds more than this one will (a crowd of a connection or
        // two per address, say), or the largest's are all busy: another client's idlest.
        if (making == nullptr && full && !displacedLately(group, now_())) {
          making = longestIdleElsewhere(group, full, &id);
          if (making != nullptr) noteDisplaced(making->group, now_());
        }
      }
      if (making == nullptr && full) return false;
      if (making != nullptr) {
        if (making->phase == Phase::kHeld) released = id;
        shut(*making, false);
      }
    }
    // The place is taken now, so that connections accepted at once on several threads cannot
    // pass the cap together; opened() fills it.
    Group& taking = groups_[group];
    setPlaces(taking, taking.places + 1);
    ++admitting_;
  }
  // A held question stays with its holder until let go: only then does the library see it end.
  if (released != nullptr && release_) release_(released);
  return true;
}

void ConnectionGuard::opened(const void* connection, int fd, const sockaddr* address) {
  const Clock::time_point now = now_();
  const Counters counters = countersOf(fd);
  const std::lock_guard<std::mutex> lock(mutex_);
  if (admitting_ > 0) --admitting_;
  Watched& watched = connections_[connection];
  leaveOrder(watched);  // a connection opened twice without a close in between
  watched =
      Watched{fd, addressGroup(address), Phase::kRequest, now, false, counters.received, 0, now};
  groups_[watched.group].open[connection] = &watched;
  reorder(connection, watched);
}

void ConnectionGuard::answering(const void* connection) { enter(connection, Phase::kAnswer); }

void ConnectionGuard::answered(const void* connection) { enter(connection, Phase::kRequest); }

void ConnectionGuard::holding(const void* connection) { enter(connection, Phase::kHeld); }

void ConnectionGuard::enter(const void* connection, Phase phase) {
  const Clock::time_point now = now_();
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  Watched& watched = it->second;
  watched.phase = phase;
  watched.since = now;
  // The phase's starting counters are read by the next check, not here: most answers are out
  // before it comes, and a request answered in full then costs no look at the kernel's counters.
  if (phase == Phase::kAnswer) {
    watched.windowPending = true;
  } else if (phase == Phase::kRequest) {
    // The answer may still sit in the kernel's queue: its rate is watched until it has gone out,
    // and only then does the next request's deadline run (see check()).
    watched.keptAlive = true;
    watched.receivedPending = true;
  }
  reorder(connection, watched);
}

void ConnectionGuard::closed(const void* connection) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  leaveOrder(it->second);
  const auto group = groups_.find(it->second.group);
  if (group != groups_.end()) {
    Group& closing = group->second;
    closing.open.erase(connection);
    if (closing.places > 0) setPlaces(closing, closing.places - 1);
    if (closing.places == 0 && closing.open.empty()) {
      groupsByPlaces_.erase({0, &closing});
      groups_.erase(group);
    }
  }
  if (it->second.fd < 0) --shutOpen_;
  connections_.erase(it);
}

std::size_t ConnectionGuard::openConnections() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return connections_.size();
}

void ConnectionGuard::shut(Watched& watched, bool discardAnswer) {
  if (discardAnswer) {
    // Reset at once: what the client did not take is dropped instead of lingering in the kernel
    // (closing later would leave it queued for as long as the client cares to read). Dissolving
    // the association (connect to AF_UNSPEC) sends the reset while the library still holds the
    // socket.
    const linger reset{1, 0};
    setsockopt(watched.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    sockaddr unspecified{};
    unspecified.sa_family = AF_UNSPEC;
    static_cast<void>(connect(watched.fd, &unspecified, sizeof unspecified));
  }
  shutdown(watched.fd, SHUT_RDWR);
  watched.fd = -1;  // shut once; the library closes it and reports closed()
  leaveOrder(watched);
  ++shutOpen_;
}

void ConnectionGuard::check(const void* connection, Watched& watched, Clock::time_point now) {
  if (watched.fd < 0 || watched.phase == Phase::kHeld) return;  // a held question ends by itself
  if (watched.phase == Phase::kRequest && !watched.keptAlive) {
    // No answer yet, so nothing queued to watch: only the request's deadline, without a look at
    // the kernel's counters (a crowd of slow heads would cost two system calls each).
    if (now - watched.since > limits_.requestDeadline && sweepMayShut()) shut(watched, false);
    return;
  }
  const Counters counters = countersOf(watched.fd);
  notePendingReceived(watched, counters);
  if (watched.windowPending) {
    // An answer that begins while the one before is still queued adds to the running window: a
    // client sending many requests at once takes all their answers at the same minimum rate.
    if (!watched.windowOpen || counters.unsent == 0) {
      watched.windowStart = now;
      watched.ackedThen = counters.acked;
    }
    watched.windowOpen = true;
    watched.windowPending = false;
  }
  if (watched.phase == Phase::kRequest && counters.unsent == 0) {
    watched.windowOpen = false;
    // The whole request, head and body, within the deadline, however slowly bytes trickle in.
    if (now - watched.since > limits_.requestDeadline && sweepMayShut()) shut(watched, false);
    return;
  }
  if (watched.phase == Phase::kRequest) {
    watched.since = now;  // the last answer is still going out: idle from its end only
    reorder(connection, watched);
  }
  // An answer going out: the client must acknowledge at least the minimum rate over each window.
  if (now - watched.windowStart < limits_.rateWindow) return;
  const double seconds = std::chrono::duration<double>(now - watched.windowStart).count();
  if (static_cast<double>(counters.acked - watched.ackedThen) <
      seconds * static_cast<double>(limits_.minimumBytesPerSecond)) {
    if (sweepMayShut()) shut(watched, true);  // else the next sweep, with the window still open
    return;
  }
  watched.windowStart = now;
  watched.ackedThen = counters.acked;
}

bool ConnectionGuard::sharesSpareDescriptors(std::size_t own, std::size_t largest,
                                             std::size_t taken) const {
  // Each connection shut to make room holds a descriptor until the library closes it, and at the
  // total only the spare descriptors are left for them. As those run out, room is made only for
  // clients holding ever fewer than the largest: a crowd from many addresses would otherwise
  // trade places among its own addresses (each one shut coming back in the place of another's)
  // until no descriptor is left for a new reader, who holds none and gets the last one.
  const std::size_t free = limits_.mostDescriptors - taken;
  return own * spareDescriptors() < largest * free;
}

std::size_t ConnectionGuard::spareDescriptors() const {
  return limits_.mostDescriptors > limits_.mostConnections
             ? limits_.mostDescriptors - limits_.mostConnections
             : 0;
}

bool ConnectionGuard::sweepMayShut() const {
  // Nearly full, each connection shut holds its descriptor until the library closes it, and the
  // place it frees is taken again at once: a sweep that shut a whole wave of expired requests
  // would leave no descriptor for a new client to take in the place of a crowd's connection. Half
  // the descriptors beyond the total stay for that; the rest of a wave goes on the next sweeps.
  return connections_.size() + admitting_ < limits_.roomyBelow ||
         shutOpen_ < spareDescriptors() / 2;
}

void ConnectionGuard::sweep() {
  const Clock::time_point now = now_();
  const std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [connection, watched] : connections_) check(connection, watched, now);
}

void ConnectionGuard::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!wake_.wait_for(lock, kCheckEvery, [this] { return stopping_; })) {
    lock.unlock();
    sweep();
    lock.lock();
  }
}

}  // namespace vrel::edition
