// The web edition's own pieces: its listening socket, extra headers, connection guard and
// export.
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "connection_guard.h"
#include "content_check.h"
#include "front_door.h"
#include "listen_socket.h"
#include "preview_hub.h"
#include "site_export.h"
#include "test_support.h"

namespace vrel {
namespace {

using edition::ListenSocket;

// A connected client socket to 127.0.0.1:`port`, closed on destruction.
class Client {
 public:
  explicit Client(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("connect failed");
    }
  }
  ~Client() { close(fd_); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  [[nodiscard]] int fd() const { return fd_; }

 private:
  int fd_;
};

// value starts at -1, so a failed getsockopt does not look like the 0 expected of SO_REUSEPORT.
int intOption(int fd, int level, int name) {
  int value = -1;
  socklen_t length = sizeof value;
  getsockopt(fd, level, name, &value, &length);
  return value;
}

// ---- listening socket ------------------------------------------------------------------

TEST(ListenSocket, AcceptedConnectionsHaveNoDelayAndThePortIsNotShared) {
  // Port 0 lets the kernel pick a free port, so test runs do not collide. port() must then report
  // the number that was picked, not 0.
  const ListenSocket listener("127.0.0.1", 0);
  ASSERT_GT(listener.port(), 0);
  EXPECT_TRUE(listener.loopback());
  // With SO_REUSEPORT set, another socket could bind the same port and take a share of the
  // connections.
  EXPECT_EQ(intOption(listener.fd(), SOL_SOCKET, SO_REUSEPORT), 0);

  // The kernel completes the handshake from the listen queue, so connecting before accept does not
  // block and one thread can play both sides.
  const Client client(listener.port());
  const int accepted = accept(listener.fd(), nullptr, nullptr);
  ASSERT_GE(accepted, 0);
  // The test does not set the option on the accepted socket, so it has to come from the listener.
  EXPECT_NE(intOption(accepted, IPPROTO_TCP, TCP_NODELAY), 0);
  close(accepted);

  try {
    const ListenSocket second("127.0.0.1", listener.port());
    FAIL() << "a second socket bound the same port";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Address already in use");
  }
}

TEST(ListenSocket, KnowsWhichAddressesAreLoopback) {
  EXPECT_TRUE(ListenSocket("127.0.0.2", 0).loopback());
  EXPECT_FALSE(ListenSocket("0.0.0.0", 0).loopback());
  EXPECT_THROW(ListenSocket("no-such-host.invalid", 0), std::runtime_error);
}

// ---- headers and log -------------------------------------------------------------------

TEST(FrontDoor, NoSniffEverywhereAndOnlyPicturesAndThePdfCached) {
  // Each path goes through serve first, and the headers are worked out from the response rather
  // than from the path. That is why /missing.png is not kept although its name ends like a
  // picture. The kept time of 86400 seconds is 24 * 60 * 60, one day.
  struct Case {
    const char* path;
    const char* cacheControl;
  };
  constexpr const char* kRevalidate = "no-cache";
  constexpr const char* kKeptADay = "public, max-age=86400";
  const std::array<Case, 11> cases{{
      {"/", kRevalidate},
      {"/script.js", kRevalidate},
      {"/data.json", kRevalidate},
      {"/style.css", kRevalidate},
      {"/notes.txt", kRevalidate},
      {"/missing.png", kRevalidate},  // answered by the start page, which is a page
      {"/picture.jpg", kKeptADay},
      {"/image.png", kKeptADay},
      {"/anim.gif", kKeptADay},
      {"/icon.svg", kKeptADay},
      {"/doc.pdf", kKeptADay},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Response response =
        serve(fixtureAssets(), std::string("vrel://localhost") + c.path, "vrel://localhost");
    const auto headers = edition::frontDoorHeaders(response);
    // Stops the test here if headers are missing, since the next lines index the first two by
    // position.
    ASSERT_GE(headers.size(), 2U);
    EXPECT_EQ(headers[0],
              (std::pair<std::string, std::string>{"X-Content-Type-Options", "nosniff"}));
    EXPECT_EQ(headers[1], (std::pair<std::string, std::string>{"Cache-Control", c.cacheControl}));
    // A preview sends every file to be fetched anew.
    EXPECT_EQ(edition::frontDoorHeaders(response, /*preview=*/true)[1].second, "no-store");
  }
}

TEST(FrontDoor, ReadsWhetherAClientAcceptsBrotli) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"br", true},
      {"gzip, deflate, br", true},
      {"BR;q=0.5", true},
      {" br ; q=1 ", true},
      {"*, br;q=0.1", true},
      {"", false},
      {"gzip", false},
      {"br;q=0", false},
      {"gzip, br;q=0.000", false},
      {"brotli", false},
      {"xbr, br-x", false},
      {"gzip;q=0,deflate", false},
      // The weight is found among other parameters, wherever it stands.
      {"br;level=5;q=0", false},
      {"br; level=5 ; Q=0.0", false},
      {"br;level=5;q=0.5", true},
      {"br;q=", true},
      {"br;level=5", true},
  };
  for (const auto& [header, accepted] : cases) {
    SCOPED_TRACE(header);
    EXPECT_EQ(edition::acceptsBrotli(header), accepted);
  }
}

// ---- connection guard ----------------------------------------------------------------

// Whether `fd` sees its peer shut (or reset) the connection within `seconds`.
bool peerShutsWithin(int fd, double seconds) {
  // POLLIN also fires when the peer shuts the connection, and recv then tells the cases apart: 0
  // is an orderly end, ECONNRESET a reset, and a positive count is ordinary data, which gives
  // false. A timeout gives false too.
  pollfd watched{fd, POLLIN, 0};
  if (poll(&watched, 1, static_cast<int>(seconds * 1000)) <= 0) return false;
  char byte = 0;
  const ssize_t got = recv(fd, &byte, 1, MSG_DONTWAIT);
  return got == 0 || (got < 0 && errno == ECONNRESET);
}

sockaddr_storage addressOf(const char* text) {
  sockaddr_storage storage{};
  if (std::string_view(text).find(':') != std::string_view::npos) {
    auto& in6 = reinterpret_cast<sockaddr_in6&>(storage);
    in6.sin6_family = AF_INET6;
    inet_pton(AF_INET6, text, &in6.sin6_addr);
  } else {
    auto& in = reinterpret_cast<sockaddr_in&>(storage);
    in.sin_family = AF_INET;
    inet_pton(AF_INET, text, &in.sin_addr);
  }
  return storage;
}

std::string groupOf(const char* text) {
  const sockaddr_storage storage = addressOf(text);
  return edition::addressGroup(reinterpret_cast<const sockaddr*>(&storage));
}

// A connected pair of Unix sockets: [0] for the guard, [1] for the peer.
struct SocketPair {
  // The pair owns both ends and closes them itself. Tests declare it before the guard, so the
  // guard is destroyed first, while the descriptors are still open.
  SocketPair() { socketpair(AF_UNIX, SOCK_STREAM, 0, fds.data()); }
  ~SocketPair() {
    for (const int fd : fds) close(fd);
  }
  SocketPair(const SocketPair&) = delete;
  SocketPair& operator=(const SocketPair&) = delete;
  std::array<int, 2> fds{-1, -1};
};

// Far longer than a test runs, so a limit set to this does not take effect.
constexpr auto kLong = std::chrono::hours(1);

TEST(ConnectionGuard, GroupsIpv6ByItsSlash64AndMappedIpv4AsIpv4) {
  // The first four groups make up the 64 bits, 4 * 16. These two addresses share 2001:db8:1:2 and
  // differ only after it, while the next pair differs in the fourth group.
  EXPECT_EQ(groupOf("2001:db8:1:2::1"), groupOf("2001:db8:1:2:ffff:1:2:3"));
  EXPECT_NE(groupOf("2001:db8:1:2::1"), groupOf("2001:db8:1:3::1"));
  EXPECT_EQ(groupOf("::ffff:192.0.2.7"), groupOf("192.0.2.7"));
  EXPECT_NE(groupOf("192.0.2.7"), groupOf("192.0.2.8"));
  EXPECT_EQ(edition::addressGroup(nullptr), "");
}

TEST(ConnectionGuard, CapsEachAddressGroupAndFreesPlacesAsConnectionsClose) {
  edition::ConnectionGuard guard({kLong, 0, kLong, 3, 1000, 1000, 1000});
  const sockaddr_storage office = addressOf("2001:db8:0:7::10");
  const sockaddr_storage sameOffice = addressOf("2001:db8:0:7::99");
  const sockaddr_storage other = addressOf("2001:db8:0:8::10");
  const auto* officeAddress = reinterpret_cast<const sockaddr*>(&office);
  std::array<int, 3> ids{};
  for (int& id : ids) {
    ASSERT_TRUE(guard.admit(officeAddress));
    guard.opened(&id, -1, officeAddress);
  }
  EXPECT_FALSE(guard.admit(reinterpret_cast<const sockaddr*>(&sameOffice)));
  EXPECT_TRUE(guard.admit(reinterpret_cast<const sockaddr*>(&other)));
  guard.closed(&ids[0]);
  EXPECT_TRUE(guard.admit(reinterpret_cast<const sockaddr*>(&sameOffice)));
  EXPECT_EQ(guard.openConnections(), 2U);
}

// A clock the test moves by hand, for a guard that looks only when the test calls sweep().
struct TestClock {
  edition::ConnectionGuard::Clock::time_point now{};
  edition::ConnectionGuard::Now reader() {
    return [this] { return now; };
  }
};

// Whether `fd`'s peer has shut (or reset) the connection already: the guard shuts within sweep()
// or admit(), so nothing comes later.
bool peerShut(int fd) { return peerShutsWithin(fd, 0); }

TEST(ConnectionGuard, ShutsRequestsThatDoNotCompleteInTimeButNotAnswers) {
  const SocketPair waiting;
  const SocketPair answering;
  const SocketPair keptAlive;
  const SocketPair held;
  TestClock clock;
  edition::ConnectionGuard guard({std::chrono::milliseconds(300), 0, kLong, 100, 1000, 1000, 1000},
                                 clock.reader());
  const std::array<int, 4> ids{1, 2, 3, 4};
  guard.opened(&ids[0], waiting.fds[0], nullptr);
  guard.opened(&ids[1], answering.fds[0], nullptr);
  guard.opened(&ids[2], keptAlive.fds[0], nullptr);
  guard.opened(&ids[3], held.fds[0], nullptr);
  guard.answering(&ids[1]);
  guard.answering(&ids[2]);
  guard.answered(&ids[2]);  // the next request must come within the deadline too
  guard.holding(&ids[3]);   // its holder answers it in its own time
  clock.now += std::chrono::milliseconds(300);
  guard.sweep();
  for (const SocketPair* pair : {&waiting, &answering, &keptAlive, &held}) {
    EXPECT_FALSE(peerShut(pair->fds[1]));  // at the deadline, not past it
  }
  clock.now += std::chrono::milliseconds(1);
  guard.sweep();
  EXPECT_TRUE(peerShut(waiting.fds[1]));
  EXPECT_TRUE(peerShut(keptAlive.fds[1]));
  EXPECT_FALSE(peerShut(answering.fds[1]));  // its request is complete
  EXPECT_FALSE(peerShut(held.fds[1]));
  for (const int& id : ids) guard.closed(&id);
}

// A TCP connection on loopback with small buffers on both sides, so that what the client has not
// read stays unacknowledged: {the server's end (non-blocking), the client's end}.
std::array<int, 2> connectSmall(const ListenSocket& server) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const int size = 4096;
  setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const int accepted = accept(server.fd(), nullptr, nullptr);
  setsockopt(accepted, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
  fcntl(accepted, F_SETFL, O_NONBLOCK);
  return std::array<int, 2>{accepted, fd};
}

TEST(ConnectionGuard, ShutsAClientThatTakesItsAnswerTooSlowly) {
  ListenSocket server("127.0.0.1", 0);
  const std::array<int, 2> stalled = connectSmall(server);
  const std::array<int, 2> reading = connectSmall(server);
  TestClock clock;
  // 64 KiB a second over half a second: 32 KiB.
  edition::ConnectionGuard guard(
      {kLong, std::size_t{64} * 1024, std::chrono::milliseconds(500), 100, 1000, 1000, 1000},
      clock.reader());
  const int slowReader = 1;
  const int fastReader = 2;
  guard.opened(&slowReader, stalled[0], nullptr);
  guard.opened(&fastReader, reading[0], nullptr);
  guard.answering(&slowReader);
  guard.answering(&fastReader);
  guard.sweep();  // the rate window starts
  // The fast reader takes 64 KiB, twice the minimum; the stalled one's buffers fill.
  const std::string chunk(16384, 'x');
  std::array<char, 65536> sink{};
  std::size_t taken = 0;
  bool fastShut = false;
  while (taken < std::size_t{64} * 1024 && !fastShut) {
    for (const int fd : {stalled[0], reading[0]}) {
      static_cast<void>(send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL));
    }
    pollfd readable{reading[1], POLLIN, 0};
    ASSERT_EQ(poll(&readable, 1, 10000), 1);
    const ssize_t got = recv(reading[1], sink.data(), sink.size(), 0);
    fastShut = got <= 0;
    if (got > 0) taken += static_cast<std::size_t>(got);
  }
  clock.now += std::chrono::milliseconds(500);
  guard.sweep();
  // The library sees the stalled connection end; closing it then resets it, dropping what was
  // queued for it, instead of leaving it in the kernel for as long as the client cares to read.
  EXPECT_TRUE(peerShutsWithin(stalled[0], 10));
  linger closing{};
  socklen_t length = sizeof closing;
  getsockopt(stalled[0], SOL_SOCKET, SO_LINGER, &closing, &length);
  EXPECT_EQ(closing.l_onoff, 1);
  EXPECT_EQ(closing.l_linger, 0);
  EXPECT_FALSE(fastShut);
  EXPECT_FALSE(peerShut(reading[0]));
  guard.closed(&slowReader);
  guard.closed(&fastReader);
  for (const int fd : {stalled[0], stalled[1], reading[0], reading[1]}) close(fd);
}

// Answers to requests sent all at once share one rate window: a client that takes none of them is
// reset when the window ends, however many answers began meanwhile.
TEST(ConnectionGuard, PipelinedAnswersCountAgainstTheSameRate) {
  ListenSocket server("127.0.0.1", 0);
  const std::array<int, 2> pipelining = connectSmall(server);
  TestClock clock;
  edition::ConnectionGuard guard(
      {kLong, std::size_t{64} * 1024, std::chrono::milliseconds(500), 100, 1000, 1000, 1000},
      clock.reader());
  const int id = 1;
  guard.opened(&id, pipelining[0], nullptr);
  guard.answering(&id);
  guard.sweep();  // the window starts
  const std::string chunk(16384, 'x');
  while (send(pipelining[0], chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
  }
  guard.answered(&id);  // the first answer is handed over, still queued
  clock.now += std::chrono::milliseconds(400);
  guard.sweep();
  guard.answering(&id);  // the next request's answer begins
  guard.sweep();
  EXPECT_FALSE(peerShut(pipelining[1]));
  clock.now += std::chrono::milliseconds(101);
  guard.sweep();
  EXPECT_TRUE(peerShutsWithin(pipelining[0], 10));
  guard.closed(&id);
  for (const int fd : pipelining) close(fd);
}

// When nearly full, the connection idle the longest makes room: a kept-alive one between requests
// or a question held unanswered, whose holder is told to let it go. Connections at work stay.
TEST(ConnectionGuard, WhenNearlyFullTheLongestIdleConnectionMakesRoom) {
  struct Case {
    const char* name;
    bool oldestIsHeld;
  };
  for (const Case c : {Case{"kept alive", false}, Case{"held question", true}}) {
    SCOPED_TRACE(c.name);
    const SocketPair idleOld;
    const SocketPair idleNew;
    const SocketPair firstRequest;
    const SocketPair answering;
    TestClock clock;
    std::vector<const void*> released;
    edition::ConnectionGuard guard({kLong, 0, kLong, 100, 4, 100, 100}, clock.reader(),
                                   [&released](const void* id) { released.push_back(id); });
    const std::array<int, 4> ids{1, 2, 3, 4};
    ASSERT_TRUE(guard.admit(nullptr));  // each connection is admitted before it opens
    guard.opened(&ids[0], idleOld.fds[0], nullptr);
    ASSERT_TRUE(guard.admit(nullptr));
    guard.opened(&ids[1], idleNew.fds[0], nullptr);
    ASSERT_TRUE(guard.admit(nullptr));
    guard.opened(&ids[2], firstRequest.fds[0], nullptr);
    ASSERT_TRUE(guard.admit(nullptr));
    guard.opened(&ids[3], answering.fds[0], nullptr);
    for (const int* id : {&ids[0], &ids[1], &ids[3]}) guard.answering(id);
    if (c.oldestIsHeld) {
      guard.holding(&ids[0]);
    } else {
      guard.answered(&ids[0]);
    }
    clock.now += std::chrono::milliseconds(20);
    guard.answered(&ids[1]);
    const sockaddr_storage client = addressOf("192.0.2.1");
    EXPECT_TRUE(guard.admit(reinterpret_cast<const sockaddr*>(&client)));
    EXPECT_TRUE(peerShut(idleOld.fds[1]));
    for (const SocketPair* kept : {&idleNew, &firstRequest, &answering}) {
      EXPECT_FALSE(peerShut(kept->fds[1]));
    }
    EXPECT_EQ(released,
              c.oldestIsHeld ? std::vector<const void*>{&ids[0]} : std::vector<const void*>{});
    for (const int& id : ids) guard.closed(&id);
  }
}

// With no idle connection to close, or only one that has just had its answer (a reader between the
// parts of a page), the request that has been coming in the longest (past a second) makes room;
// one just begun and answers going out stay.
TEST(ConnectionGuard, WhenNothingIsIdleTheSlowestRequestMakesRoom) {
  for (const bool readerBetweenParts : {false, true}) {
    SCOPED_TRACE(readerBetweenParts ? "a reader between the parts of a page" : "nothing idle");
    const SocketPair trickling;
    const SocketPair fresh;
    const SocketPair answering;
    const SocketPair justAnswered;
    TestClock clock;
    edition::ConnectionGuard guard({kLong, 0, kLong, 100, 3, 100, 100}, clock.reader());
    const std::array<int, 4> ids{1, 2, 3, 4};
    ASSERT_TRUE(guard.admit(nullptr));
    guard.opened(&ids[0], trickling.fds[0], nullptr);
    ASSERT_TRUE(guard.admit(nullptr));
    guard.opened(&ids[2], answering.fds[0], nullptr);
    guard.answering(&ids[2]);
    clock.now += std::chrono::milliseconds(1500);
    ASSERT_TRUE(guard.admit(nullptr));
    guard.opened(&ids[1], fresh.fds[0], nullptr);
    if (readerBetweenParts) {
      ASSERT_TRUE(guard.admit(nullptr));
      guard.opened(&ids[3], justAnswered.fds[0], nullptr);
      guard.answering(&ids[3]);
      guard.answered(&ids[3]);
    }
    const sockaddr_storage client = addressOf("192.0.2.1");
    EXPECT_TRUE(guard.admit(reinterpret_cast<const sockaddr*>(&client)));
    EXPECT_TRUE(peerShut(trickling.fds[1]));
    for (const SocketPair* kept : {&fresh, &answering, &justAnswered}) {
      EXPECT_FALSE(peerShut(kept->fds[1]));
    }
    for (const int& id : ids) guard.closed(&id);
  }
}

// At the total a new connection is taken only in the place of one shut for it, of the client
// holding the most connections: an idle one, else a request coming in past a second, else the
// oldest request still coming in. That client's own new connection is refused, as is any while
// its connections are all taking answers, or while as many connections as there are descriptors
// for are still open, shut or not.
TEST(ConnectionGuard, AtTheTotalANewConnectionTakesAnotherPlaceOrIsRefused) {
  enum class Oldest { kIdle, kSlow, kFresh, kAnswering };
  struct Case {
    const char* name;
    Oldest oldest;
    bool fromTheCrowd;  // the new connection comes from the client holding the others
    std::size_t most;   // open connections at most
    bool shutFirst;     // one connection was shut for another before, and is not closed yet
    bool admitted;
  };
  for (const Case c : {
           Case{"an idle one makes room", Oldest::kIdle, false, 3, false, true},
           Case{"a slow request makes room", Oldest::kSlow, false, 3, false, true},
           Case{"else the oldest request coming in", Oldest::kFresh, false, 3, false, true},
           Case{"the client holding the most is refused", Oldest::kIdle, true, 3, false, false},
           Case{"none can make room: all take answers", Oldest::kAnswering, false, 3, false, false},
           Case{"those shut still hold every descriptor", Oldest::kIdle, false, 10, true, false},
       }) {
    SCOPED_TRACE(c.name);
    std::array<SocketPair, 4> pairs;
    TestClock clock;
    // Room is made from 3 open connections on; 4 descriptors.
    edition::ConnectionGuard guard({kLong, 0, kLong, 100, 3, c.most, 4}, clock.reader());
    const sockaddr_storage crowd = addressOf("192.0.2.1");
    const sockaddr_storage reader = addressOf("198.51.100.1");
    const auto* crowdAddress = reinterpret_cast<const sockaddr*>(&crowd);
    const auto* readerAddress = reinterpret_cast<const sockaddr*>(&reader);
    const std::array<int, 4> ids{1, 2, 3, 4};
    const auto open = [&](std::size_t i, const sockaddr* address) {
      ASSERT_TRUE(guard.admit(address));
      guard.opened(&ids[i], pairs[i].fds[0], address);
    };
    open(0, crowdAddress);
    if (c.oldest == Oldest::kIdle || c.oldest == Oldest::kAnswering) guard.answering(&ids[0]);
    if (c.oldest == Oldest::kIdle) guard.answered(&ids[0]);
    clock.now += std::chrono::milliseconds(
        c.oldest == Oldest::kIdle || c.oldest == Oldest::kSlow ? 1500 : 100);
    open(1, crowdAddress);  // a request just begun, or an answer when all are
    if (c.oldest == Oldest::kAnswering) guard.answering(&ids[1]);
    open(2, crowdAddress);
    guard.answering(&ids[2]);
    if (c.shutFirst) {
      open(3, readerAddress);  // in the place of the idle one
      ASSERT_TRUE(peerShut(pairs[0].fds[1]));
      guard.answering(&ids[3]);
    }
    EXPECT_EQ(guard.admit(c.fromTheCrowd ? crowdAddress : readerAddress), c.admitted);
    EXPECT_EQ(peerShut(pairs[0].fds[1]), c.admitted || c.shutFirst);
    EXPECT_FALSE(peerShut(pairs[1].fds[1]));
    EXPECT_FALSE(peerShut(pairs[2].fds[1]));
    for (const int& id : ids) guard.closed(&id);
  }
}

TEST(ConnectionGuard, NearlyFullAWaveOfExpiredRequestsLeavesDescriptorsForANewClient) {
  std::array<SocketPair, 6> pairs;
  TestClock clock;
  // Room is made from 6 open connections on, the total; 10 descriptors, so up to 2 of the 4
  // beyond the total are shut and not closed.
  edition::ConnectionGuard guard({std::chrono::milliseconds(300), 0, kLong, 100, 6, 6, 10},
                                 clock.reader());
  const sockaddr_storage crowd = addressOf("192.0.2.1");
  const sockaddr_storage reader = addressOf("198.51.100.1");
  const auto* crowdAddress = reinterpret_cast<const sockaddr*>(&crowd);
  const std::array<int, 6> ids{1, 2, 3, 4, 5, 6};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ASSERT_TRUE(guard.admit(crowdAddress));
    guard.opened(&ids[i], pairs[i].fds[0], crowdAddress);
  }
  const auto shut = [&] {
    return std::count_if(pairs.begin(), pairs.end(),
                         [](const SocketPair& pair) { return peerShut(pair.fds[1]); });
  };
  clock.now += std::chrono::milliseconds(301);  // every request is past its deadline
  guard.sweep();
  EXPECT_EQ(shut(), 2);
  // The crowd takes the places freed at once; a new client still gets one, in the place of
  // another of the crowd's requests.
  std::size_t refills = 0;
  while (refills < 10 && guard.admit(crowdAddress)) ++refills;
  EXPECT_LT(refills, 10U);
  EXPECT_TRUE(guard.admit(reinterpret_cast<const sockaddr*>(&reader)));
  // As those shut close, the sweeps shut the rest of the wave.
  for (int round = 0; round < 4; ++round) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (peerShut(pairs[i].fds[1])) guard.closed(&ids[i]);
    }
    guard.sweep();
  }
  EXPECT_EQ(shut(), 6);
  for (const int& id : ids) guard.closed(&id);
}

TEST(ConnectionGuard, AtTheTotalACrowdOfOneConnectionPerAddressStillMakesRoomForAReader) {
  std::array<SocketPair, 4> pairs;
  std::array<int, 4> ids{};
  std::array<sockaddr_storage, 4> crowd{};
  TestClock clock;
  edition::ConnectionGuard guard({kLong, 0, kLong, 100, 4, 4, 6}, clock.reader());
  // Four addresses hold one idle keep-alive connection each, the first idle the longest.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    crowd[i] = addressOf(("192.0.2." + std::to_string(i + 1)).c_str());
    const auto* address = reinterpret_cast<const sockaddr*>(&crowd[i]);
    ASSERT_TRUE(guard.admit(address));
    guard.opened(&ids[i], pairs[i].fds[0], address);
    guard.answering(&ids[i]);
    guard.answered(&ids[i]);
    clock.now += std::chrono::seconds(2);
  }
  const auto* first = reinterpret_cast<const sockaddr*>(&crowd[0]);
  // No client holds more than the reader will: the longest idle of another makes room.
  const sockaddr_storage reader = addressOf("198.51.100.1");
  EXPECT_TRUE(guard.admit(reinterpret_cast<const sockaddr*>(&reader)));
  EXPECT_TRUE(peerShut(pairs[0].fds[1]));
  // A client of the crowd asking for a second place would hold as many as anyone: refused.
  EXPECT_FALSE(guard.admit(reinterpret_cast<const sockaddr*>(&crowd[1])));
  // The one shut comes back at once, holding none: no other is shut for it, or the crowd would
  // go round, each shut for the next, until every spare descriptor is taken.
  guard.closed(&ids[0]);
  EXPECT_FALSE(guard.admit(first));
  for (std::size_t i = 1; i < pairs.size(); ++i) EXPECT_FALSE(peerShut(pairs[i].fds[1]));
  // Once a request's time has passed, it may take another's place again.
  clock.now += std::chrono::hours(2);
  EXPECT_TRUE(guard.admit(first));
  EXPECT_TRUE(peerShut(pairs[1].fds[1]));
  for (const int& id : ids) guard.closed(&id);
}

TEST(ConnectionGuard, AsSpareDescriptorsRunOutTheCrowdStopsTradingPlacesAndANewReaderGetsOne) {
  std::array<SocketPair, 12> pairs;
  std::array<int, 12> ids{};
  TestClock clock;
  // The total is 12 open connections and room is made from there; 16 descriptors, so 4 are
  // spare for connections shut and not closed yet.
  edition::ConnectionGuard guard({kLong, 0, kLong, 100, 12, 12, 16}, clock.reader());
  const sockaddr_storage largest = addressOf("192.0.2.1");
  const sockaddr_storage smaller = addressOf("192.0.2.2");
  const sockaddr_storage reader = addressOf("198.51.100.1");
  const auto* largestAddress = reinterpret_cast<const sockaddr*>(&largest);
  const auto* smallerAddress = reinterpret_cast<const sockaddr*>(&smaller);
  // One address of the crowd holds 10 idle keep-alive connections, another 2.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto* address = i < 10 ? largestAddress : smallerAddress;
    ASSERT_TRUE(guard.admit(address));
    guard.opened(&ids[i], pairs[i].fds[0], address);
    guard.answering(&ids[i]);
    guard.answered(&ids[i]);
  }
  clock.now += std::chrono::seconds(5);
  // The smaller address comes back again and again, each time in the place of one of the
  // largest's, until the spare descriptors run short: it holds too many by then.
  std::size_t traded = 0;
  while (traded < 4 && guard.admit(smallerAddress)) ++traded;
  EXPECT_GE(traded, 1U);
  EXPECT_LT(traded, 4U);
  // A new reader still gets the last descriptor, in the place of another of the largest's.
  const auto shut = [&] {
    return std::count_if(pairs.begin(), pairs.end(),
                         [](const SocketPair& pair) { return peerShut(pair.fds[1]); });
  };
  const auto shutBefore = shut();
  EXPECT_TRUE(guard.admit(reinterpret_cast<const sockaddr*>(&reader)));
  EXPECT_EQ(shut(), shutBefore + 1);
  for (const int& id : ids) guard.closed(&id);
}

// ---- preview hub ---------------------------------------------------------------------

// The questions a hub has let go, awaited by the test.
class Released {
 public:
  edition::PreviewHub::Release callback() {
    return [this](void* waiter) {
      const std::lock_guard<std::mutex> lock(mutex_);
      waiters_.push_back(waiter);
      changed_.notify_all();
    };
  }
  // Waits (a minute at most) until `count` questions have been let go; returns them.
  std::vector<void*> await(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, std::chrono::minutes(1), [&] { return waiters_.size() >= count; });
    return waiters_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<void*> waiters_;
};

// Without a watch, questions are held until the hub's own thread has looked at the folder; the
// check runs once per change, not once per question, and never on the asking thread.
TEST(PreviewHub, WithoutAWatchTheCheckRunsOncePerChangeOffTheAskingThread) {
  std::mutex mutex;
  std::string folder = "first";
  std::vector<std::thread::id> checkedOn;
  Released released;
  edition::PreviewHub hub(
      false,
      [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        checkedOn.push_back(std::this_thread::get_id());
        return std::vector<std::string>{"finding in " + folder};
      },
      [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        return folder;
      },
      released.callback(), [](const std::string&) {}, std::chrono::hours(1));
  EXPECT_EQ(hub.checkRuns(), 1U);  // at the start
  std::array<int, 40> questions{};
  int suspended = 0;
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_TRUE(hub.refresh(&questions[i], [&] { ++suspended; }));
  }
  EXPECT_EQ(released.await(20).size(), 20U);
  EXPECT_EQ(hub.checkRuns(), 1U);  // the folder is as the check saw it
  {
    const std::lock_guard<std::mutex> lock(mutex);
    folder = "second";
  }
  for (std::size_t i = 20; i < 40; ++i) {
    EXPECT_TRUE(hub.refresh(&questions[i], [&] { ++suspended; }));
  }
  std::vector<void*> all = released.await(40);
  EXPECT_EQ(hub.checkRuns(), 2U);
  EXPECT_EQ(suspended, 40);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());  // each let go once
  EXPECT_NE(hub.stateJson().find("finding in second"), std::string::npos);
  const std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(checkedOn.size(), 2U);
  EXPECT_NE(checkedOn[1], std::this_thread::get_id());
}

// A hub watching a folder that has no findings.
edition::PreviewHub watchingHub(Released& released, edition::PreviewHub::Clock::duration longest) {
  return {true,
          [] { return std::vector<std::string>{}; },
          [] { return std::string(); },
          released.callback(),
          [](const std::string&) {},
          longest};
}

TEST(PreviewHub, HeldQuestionsAreAnsweredAtTheirTimeLimitInTheOrderAsked) {
  Released released;
  edition::PreviewHub hub = watchingHub(released, std::chrono::milliseconds(200));
  std::array<int, 2> questions{};
  ASSERT_TRUE(hub.wait(&questions[0], hub.version(), [] {}));
  ASSERT_TRUE(hub.wait(&questions[1], hub.version(), [] {}));
  // The first is let go early and asks again: its new limit comes after the second's, and its
  // first limit no longer counts.
  hub.release(&questions[0]);
  ASSERT_TRUE(hub.wait(&questions[0], hub.version(), [] {}));
  EXPECT_EQ(released.await(3), (std::vector<void*>{&questions[0], &questions[1], &questions[0]}));
}

// A held question the connection guard needs is let go at once, and only once.
TEST(PreviewHub, AHeldQuestionIsLetGoWhenItsPlaceIsNeeded) {
  Released released;
  edition::PreviewHub hub = watchingHub(released, std::chrono::hours(1));
  std::array<int, 2> questions{};
  EXPECT_FALSE(hub.refresh(&questions[0], [] {}));  // with a watch the state is answered now
  EXPECT_FALSE(hub.wait(&questions[0], hub.version() + 1, [] {}));  // a change it has not seen
  EXPECT_TRUE(hub.wait(&questions[0], hub.version(), [] {}));
  EXPECT_TRUE(hub.wait(&questions[1], hub.version(), [] {}));
  hub.release(&questions[0]);
  hub.release(&questions[0]);
  EXPECT_EQ(released.await(1), std::vector<void*>{&questions[0]});
  hub.changed();
  EXPECT_EQ(released.await(2), (std::vector<void*>{&questions[0], &questions[1]}));
}

// The checker's findings reach the terminal and the banner with their control characters
// escaped, whatever the checker wrote.
TEST(ContentCheck, FindingsCarryNoControlCharacters) {
  const std::vector<std::string> findings = edition::runContentCheck(
      "/bin/sh", {"-c", R"(printf 'a\033[2K\rb\tc \302\233 \303\274\n'; exit 1)"});
  // Other text, a "ü" here, is kept as it is.
  EXPECT_EQ(findings,
            std::vector<std::string>{std::string(R"(a\x1B[2K\x0Db\x09c \x9B )") + "\xc3\xbc"});
}

// ---- export ----------------------------------------------------------------------------

// A scratch folder under /tmp, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = "/tmp/vrel-export-test-XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::string& path() const { return path_; }

  // The names in the folder, sorted, hidden ones included.
  [[nodiscard]] std::vector<std::string> names() const {
    std::vector<std::string> out;
    DIR* folder = opendir(path_.c_str());
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") out.push_back(name);
    }
    closedir(folder);
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::string path_;
};

TEST(Export, WritesEveryFileAsServedWithTheBrotliStreamBesideCompressedOnes) {
  const ScratchFolder scratch;
  // Neither new nor site exists yet, so the export has to create the parent folder as well.
  const std::string out = scratch.path() + "/new/site";
  const std::size_t written = edition::exportFiles(inlineAssets(), out);
  std::size_t brFiles = 0;
  for (std::size_t slot = 0; slot < inlineAssets().size(); ++slot) {
    const std::string key(inlineAssets().keyAt(slot));
    SCOPED_TRACE(key);
    // Keys begin with a slash, so a key can be appended directly both to the output folder and to
    // the "x:" origin. Without the fourth argument serve gives the plain bytes, and with it set to
    // true it may give the Brotli stream.
    EXPECT_EQ(test::readBytes(out + key), serve(inlineAssets(), "x:" + key, "x:").body());
    const Response compressed = serve(inlineAssets(), "x:" + key, "x:", true);
    const bool hasBr = access((out + key + ".br").c_str(), F_OK) == 0;
    // The .br file must exist exactly when serve would send that key compressed, so neither a
    // missing nor a surplus one passes.
    EXPECT_EQ(hasBr, compressed.header("Content-Encoding") == "br");
    if (hasBr) {
      EXPECT_EQ(test::readBytes(out + key + ".br"), compressed.body());
      ++brFiles;
    }
    struct stat info {};
    ASSERT_EQ(stat((out + key).c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IROTH, 0U);  // readable by a web server
  }
  // If no file were compressed, the .br comparison above would not have run at all.
  EXPECT_GT(brFiles, 0U);
  EXPECT_EQ(written, inlineAssets().size() + brFiles);
  // Nothing but the result is left beside it.
  EXPECT_EQ(scratch.names(), std::vector<std::string>{"new"});
}

TEST(Export, RefusesWhatIsNotANewOrEmptyFolderAndLeavesNothingBehind) {
  const ScratchFolder scratch;
  const std::string& base = scratch.path();
  ASSERT_EQ(mkdir((base + "/full").c_str(), 0755), 0);
  std::ofstream(base + "/full/kept.txt") << "kept";
  std::ofstream(base + "/file") << "a file";
  // symlink does not check its target, so the link can be made before the folder. By the time of
  // the export it leads to a real empty folder, which would be accepted under its own name, so the
  // refusal must come from looking at the link itself.
  ASSERT_EQ(symlink((base + "/empty").c_str(), (base + "/link").c_str()), 0);
  ASSERT_EQ(mkdir((base + "/empty").c_str(), 0755), 0);
  struct RefusalCase {
    std::string dir;
    std::string message;
  };
  const std::vector<RefusalCase> cases = {
      {base + "/full", base + "/full exists and is not empty"},
      {base + "/file", base + "/file is not a folder"},
      {base + "/file/site", "cannot use " + base + "/file/site: Not a directory"},
      {base + "/link", base + "/link is a symbolic link, not a folder"},
      {"", "no folder given"},
  };
  // Taken after the setup, so comparing with it after each refusal reveals any temporary folder
  // left beside the target.
  const std::vector<std::string> before = scratch.names();
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.dir);
    try {
      edition::exportFiles(inlineAssets(), c.dir);
      // Records the failure without throwing or returning, so the remaining cases still run.
      ADD_FAILURE() << "exported";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(scratch.names(), before);
  }
  EXPECT_EQ(test::readBytes(base + "/full/kept.txt"), "kept");
  // An empty folder is replaced by the export in one step.
  EXPECT_GT(edition::exportFiles(inlineAssets(), base + "/empty/"), 0U);
  // The folder was given with a trailing slash, so this also shows that the slash does not
  // misplace the files.
  EXPECT_EQ(access((base + "/empty/index.html").c_str(), F_OK), 0);
}

// A folder the process may not write as it stands is refused, even by a process (the superuser)
// the kernel would let write anywhere; a folder that is replaced keeps its mode.
TEST(Export, RefusesFoldersItMayNotWriteByTheirModeAndOwner) {
  const ScratchFolder scratch;
  const std::string& base = scratch.path();
  ASSERT_EQ(mkdir((base + "/locked").c_str(), 0555), 0);
  ASSERT_EQ(chmod((base + "/locked").c_str(), 0555), 0);
  ASSERT_EQ(mkdir((base + "/closed-parent").c_str(), 0755), 0);
  ASSERT_EQ(chmod((base + "/closed-parent").c_str(), 0555), 0);
  struct RefusalCase {
    std::string dir;
    std::string message;
  };
  std::vector<RefusalCase> cases = {
      {base + "/locked", "cannot write into " + base + "/locked: Permission denied"},
      {base + "/closed-parent/site",
       "cannot create a folder in " + base + "/closed-parent: Permission denied"},
  };
  if (geteuid() == 0) {  // only the superuser can give a folder away
    ASSERT_EQ(mkdir((base + "/theirs").c_str(), 0777), 0);
    ASSERT_EQ(chmod((base + "/theirs").c_str(), 0777), 0);
    ASSERT_EQ(chown((base + "/theirs").c_str(), 65534, 65534), 0);
    cases.push_back({base + "/theirs", base + "/theirs belongs to another user"});
  }
  const std::vector<std::string> before = scratch.names();
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.dir);
    try {
      edition::exportFiles(inlineAssets(), c.dir);
      ADD_FAILURE() << "exported";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(scratch.names(), before);
  }
  struct stat info {};
  ASSERT_EQ(stat((base + "/locked").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0555U);
  EXPECT_EQ(access((base + "/locked/index.html").c_str(), F_OK), -1);
  EXPECT_EQ(test::readBytes(base + "/closed-parent/site/index.html"), "");

  ASSERT_EQ(mkdir((base + "/kept-mode").c_str(), 0750), 0);
  ASSERT_EQ(chmod((base + "/kept-mode").c_str(), 0750), 0);
  EXPECT_GT(edition::exportFiles(inlineAssets(), base + "/kept-mode"), 0U);
  ASSERT_EQ(stat((base + "/kept-mode").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0750U);
}

TEST(Export, AStopAskedForRemovesWhatItWroteAndAKilledOneIsNamedNextTime) {
  const ScratchFolder scratch;
  const std::string site = scratch.path() + "/new/site";
  {
    const edition::StopSignals held;
    raise(SIGTERM);  // held back until the export looks
    try {
      edition::exportFiles(inlineAssets(), site);
      ADD_FAILURE() << "exported";
    } catch (const edition::ExportStopped& e) {
      EXPECT_EQ(e.signal(), SIGTERM);
      EXPECT_EQ(std::string(e.what()), "stopped by SIGTERM");
    }
  }
  EXPECT_EQ(scratch.names(), std::vector<std::string>{});  // the folder it made too
  // What kill -9 leaves: the private folder beside the target, named by the next export.
  ASSERT_EQ(mkdir((scratch.path() + "/.site.export-Ab12Cd").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((scratch.path() + "/.other.export-Ab12Cd").c_str(), 0700), 0);
  EXPECT_EQ(edition::exportLeftovers(scratch.path() + "/site/"),
            std::vector<std::string>{scratch.path() + "/.site.export-Ab12Cd"});
}

}  // namespace
}  // namespace vrel
