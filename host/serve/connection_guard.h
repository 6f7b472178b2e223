// Keeps a normal reader served while other clients misbehave. The server library only knows an
// idle timeout, which a client sending one byte every few seconds never reaches, and a cap per
// exact address. The guard adds:
// - a deadline for each whole request, head and body, from the connection's opening or its
//   previous answer;
// - a minimum rate at which a client must take an answer, measured by what it acknowledges;
// - a cap on connections per client address (IPv6 addresses grouped by their /64, which one
//   household or office usually holds);
// - when the server is nearly full, idle keep-alive connections and held questions (a request the
//   server keeps unanswered until something changes) closed first to make room;
// - a connection total of its own, below the library's: a new connection at the total still
//   reaches the guard, which closes one of the client holding the most connections to make room
//   for it, or refuses it.
// It shuts a connection down (shutdown(2)); the library then sees it end and closes it on its
// own thread.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vrel::edition {

struct GuardLimits {
  std::chrono::steady_clock::duration requestDeadline;  // for each whole request
  std::size_t minimumBytesPerSecond;                    // answers, averaged over `rateWindow`
  std::chrono::steady_clock::duration rateWindow;
  std::size_t connectionsPerAddress;  // per IPv4 address or IPv6 /64
  std::size_t roomyBelow;             // from this many open connections on, idle ones make room
  // The connection total: past it, a new connection is taken only in the place of one shut to
  // make room for it, and refused when none can be.
  std::size_t mostConnections;
  // Connections shut but not closed yet still hold their descriptors: never more than this many
  // in all, shut or not, so that the process keeps descriptors of its own.
  std::size_t mostDescriptors;
};

// The limits the server runs with. A browser opens up to six connections per site: an office of
// forty people with a tab each behind one address stays well within this, while one client cannot
// take every connection. IPv6 clients count by their /64.
constexpr std::size_t kConnectionsPerAddress = 256;
// Seconds a client has for each whole request (head and body), and that an idle connection stays
// open: the guard ends both.
constexpr std::chrono::seconds kRequestSeconds{10};
// The slowest a client may take an answer, measured over ten seconds: far below any usable link,
// far above a client that reads a few bytes now and then to hold a connection.
constexpr std::size_t kMinimumBytesPerSecond = 2048;
constexpr std::chrono::seconds kRateWindow{10};
// The library's own idle timeout only backs the guard up. It must come well after the guard's
// limits: the library counts an answer written into the kernel's queue as done, and a connection
// it closed would leave a slow reader taking what is queued, out of the guard's sight.
constexpr std::chrono::seconds kLibraryIdleTimeout = 3 * kRateWindow;

// Raises the soft open-file limit to the hard one and returns how many descriptors it leaves for
// connections.
unsigned connectionDescriptors();

// The guard's limits for a server with `descriptors` for its connections.
GuardLimits serverLimits(unsigned descriptors);

// The address group a client counts in: its IPv4 address (also when written as IPv4-mapped
// IPv6), or the first 64 bits of its IPv6 address; "" for other families.
std::string addressGroup(const sockaddr* address);

class ConnectionGuard {
 public:
  using Clock = std::chrono::steady_clock;

  using Now = std::function<Clock::time_point()>;
  // Called, without the guard's lock, for a held question shut to make room, so that its holder
  // lets it go and the library closes it now rather than when it is answered.
  using Release = std::function<void(const void* connection)>;

  // Watches the connections on a thread of its own, four times a second.
  explicit ConnectionGuard(const GuardLimits& limits, Release release = nullptr);
  // Watches only when sweep() is called, with the time `now` gives (for tests).
  ConnectionGuard(const GuardLimits& limits, Now now, Release release = nullptr);
  ~ConnectionGuard();  // stops the watch
  ConnectionGuard(const ConnectionGuard&) = delete;
  ConnectionGuard& operator=(const ConnectionGuard&) = delete;

  // Whether a new connection from `address` may be taken: false when its group is at its cap, or
  // when the server is full and no connection can make room. When the server is nearly full,
  // shuts the longest idle keep-alive connection (or held question) to make room.
  bool admit(const sockaddr* address);

  // Called from the server's threads with the connection's identity. Each opened() follows an
  // admit() of its address, which took its place in the address's count.
  void opened(const void* connection, int fd, const sockaddr* address);  // a request may come
  void answering(const void* connection);  // the request is complete; its answer is being sent
  void answered(const void* connection);   // the answer is handed over; the next request may come
  // The request is complete and held unanswered until something changes: it counts as idle.
  void holding(const void* connection);
  // Must come before the socket is closed, so that a reused socket number is never shut down.
  void closed(const void* connection);

  [[nodiscard]] std::size_t openConnections();

  // Looks at every connection once and shuts those past their limits.
  void sweep();

 private:
  enum class Phase { kRequest, kAnswer, kHeld };
  struct Watched;
  // A connection in one of the orders below: its identity and what is watched of it.
  using Member = std::pair<const void*, Watched*>;
  using Order = std::list<Member>;
  struct Watched {
    int fd;
    std::string group;
    Phase phase;
    Clock::time_point since;
    bool keptAlive;              // has had an answer: waiting for a next request
    std::uint64_t receivedThen;  // bytes received when the phase began (idle: none since)
    std::uint64_t ackedThen;     // bytes the client had acknowledged at the start of the window
    Clock::time_point windowStart;
    bool windowPending = false;    // an answer began: the next check starts its rate window
    bool windowOpen = false;       // answers are going out: pipelined ones share one window
    bool receivedPending = false;  // an answer ended: the next check notes receivedThen
    Order* order = nullptr;        // the order it stands in, if any, and where
    Order::iterator orderPlace{};
  };
  void watch();
  // Moves a connection into `phase` from now on, noting the byte counter the phase is measured by.
  void enter(const void* connection, Phase phase);
  void check(const void* connection, Watched& watched, Clock::time_point now);
  // Whether a sweep may shut one more connection past its limits now.
  [[nodiscard]] bool sweepMayShut() const;
  // Whether one of the largest client's connections may be shut to make room for a client
  // holding `own` connections, while `taken` places hold descriptors.
  [[nodiscard]] bool sharesSpareDescriptors(std::size_t own, std::size_t largest,
                                            std::size_t taken) const;
  // The descriptors beyond the connection total, for connections shut and not closed yet.
  [[nodiscard]] std::size_t spareDescriptors() const;
  // The connections of one address group: the places it has taken (admitted, opened or not),
  // and its open connections, so that making room looks at that group's connections only.
  struct Group {
    std::size_t places = 0;
    std::map<const void*, Watched*> open;
  };
  // Of `members` (pairs of identity and connection), the one to shut to make room, and its
  // identity in `id`; null when none may be shut. With `lastResort`, a request just begun may be.
  template <typename Members>
  Watched* roomMaker(const Members& members, bool lastResort, const void** id);
  // When no client holds more than the new one would, the connection of another client idle the
  // longest, else the request coming in the longest: looks at the first few of each order only.
  Watched* longestIdleElsewhere(const std::string& group, bool lastResort, const void** id);
  // Whether a connection of `group` was shut lately to make room elsewhere; forgets those shut
  // longer ago.
  bool displacedLately(const std::string& group, Clock::time_point now);
  void noteDisplaced(const std::string& group, Clock::time_point now);
  // Moves `watched` to the end of the order its phase puts it in (none once shut).
  void reorder(const void* connection, Watched& watched);
  void leaveOrder(Watched& watched);
  // Changes how many places `group` holds, keeping the groups ordered by it.
  void setPlaces(Group& group, std::size_t places);
  void shut(Watched& watched, bool discardAnswer);

  const GuardLimits limits_;
  const Now now_;
  const Release release_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<const void*, Watched> connections_;
  std::map<std::string, Group> groups_;
  std::set<std::pair<std::size_t, Group*>> groupsByPlaces_;  // the largest last
  // Connections by how long they have been idle (kept alive between requests, or held), and
  // those not answered once yet by how long their request has been coming in: the longest first,
  // since each one enters at the end as its phase begins.
  Order idleOrder_;
  Order requestOrder_;
  // Clients whose connection was shut to make room elsewhere, and when, the earliest first: for
  // as long as a request may take, room is not made elsewhere for them in turn. A crowd of a
  // connection per address would otherwise go round and round, each one shut coming back in the
  // place of another's, and keep every spare descriptor taken.
  std::map<std::string, Clock::time_point> displaced_;
  std::deque<std::pair<Clock::time_point, std::string>> displacedOrder_;
  std::size_t shutOpen_ = 0;   // connections shut, not closed yet
  std::size_t admitting_ = 0;  // connections admitted, not opened yet
  bool stopping_ = false;
  std::thread watcher_;
};

}  // namespace vrel::edition
