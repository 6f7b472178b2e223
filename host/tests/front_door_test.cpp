// The web edition's own pieces: its listening socket, extra headers, log escaping, request-head
// deadline and export.
#include <arpa/inet.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "front_door.h"
#include "site_export.h"
#include "head_deadline.h"
#include "listen_socket.h"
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

int intOption(int fd, int level, int name) {
  int value = -1;
  socklen_t length = sizeof value;
  getsockopt(fd, level, name, &value, &length);
  return value;
}

// ---- listening socket ------------------------------------------------------------------

TEST(ListenSocket, AcceptedConnectionsHaveNoDelayAndThePortIsNotShared) {
  const ListenSocket listener("127.0.0.1", 0);
  ASSERT_GT(listener.port(), 0);
  EXPECT_TRUE(listener.loopback());
  EXPECT_EQ(intOption(listener.fd(), SOL_SOCKET, SO_REUSEPORT), 0);

  const Client client(listener.port());
  const int accepted = accept(listener.fd(), nullptr, nullptr);
  ASSERT_GE(accepted, 0);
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
  struct Case {
    const char* type;
    const char* cacheControl;
  };
  const std::array<Case, 9> cases{{
      {"text/html", "no-cache"},
      {"text/javascript", "no-cache"},
      {"application/json", "no-cache"},
      {"text/css", "no-cache"},
      {"text/plain", "no-cache"},
      {"image/jpeg", "public, max-age=86400"},
      {"image/png", "public, max-age=86400"},
      {"image/svg+xml", "public, max-age=86400"},
      {"application/pdf", "public, max-age=86400"},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Response response;
    response.status = 200;
    response.headers = {{"Content-Type", c.type}};
    const auto headers = edition::frontDoorHeaders(response);
    ASSERT_EQ(headers.size(), 2U);
    EXPECT_EQ(headers[0],
              (std::pair<std::string, std::string>{"X-Content-Type-Options", "nosniff"}));
    EXPECT_EQ(headers[1], (std::pair<std::string, std::string>{"Cache-Control", c.cacheControl}));
  }
}

TEST(FrontDoor, ReadsWhetherAClientAcceptsBrotli) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"br", true},          {"gzip, deflate, br", true}, {"BR;q=0.5", true},
      {" br ; q=1 ", true},  {"*, br;q=0.1", true},       {"", false},
      {"gzip", false},       {"br;q=0", false},           {"gzip, br;q=0.000", false},
      {"brotli", false},     {"xbr, br-x", false},        {"gzip;q=0,deflate", false},
  };
  for (const auto& [header, accepted] : cases) {
    SCOPED_TRACE(header);
    EXPECT_EQ(edition::acceptsBrotli(header), accepted);
  }
}

TEST(FrontDoor, LogTextHasNoControlCharacters) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::array<Case, 6> cases{{
      {"/index.html?x=1", "/index.html?x=1"},
      {"/\x1b[31mred", R"(/\x1B[31mred)"},
      {"/a\nforged line", R"(/a\x0Aforged line)"},
      {"/\r\t\x7f", R"(/\x0D\x09\x7F)"},
      {R"(/"quoted" \)", R"(/\x22quoted\x22 \x5C)"},
      {"/\xc3\xbc", R"(/\xC3\xBC)"},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(edition::escapedForLog(c.in), c.out);
  }
}

// ---- request-head deadline -------------------------------------------------------------

// Whether `fd` sees its peer shut the connection within `seconds`.
bool peerShutsWithin(int fd, int seconds) {
  pollfd watched{fd, POLLIN, 0};
  if (poll(&watched, 1, seconds * 1000) <= 0) return false;
  char byte = 0;
  return recv(fd, &byte, 1, 0) == 0;
}

TEST(HeadDeadline, ShutsConnectionsThatSendNoWholeHeadInTime) {
  std::array<int, 2> waiting{};
  std::array<int, 2> answered{};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, waiting.data()), 0);
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, answered.data()), 0);
  {
    edition::HeadDeadline deadline(std::chrono::milliseconds(300));
    const int slow = 1;
    const int quick = 2;
    deadline.opened(&slow, waiting[0]);
    deadline.opened(&quick, answered[0]);
    deadline.headReceived(&quick);
    EXPECT_TRUE(peerShutsWithin(waiting[1], 10));
    EXPECT_FALSE(peerShutsWithin(answered[1], 1));  // its head came: no deadline while answering
    deadline.answered(&quick);                      // waits for the next head from now on
    EXPECT_TRUE(peerShutsWithin(answered[1], 10));
  }
  for (const int fd : {waiting[0], waiting[1], answered[0], answered[1]}) close(fd);
}

// ---- export ----------------------------------------------------------------------------

// A scratch folder under /tmp, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = "/tmp/vrel-export-test-XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchFolder() { static_cast<void>(std::system(("rm -rf '" + path_ + "'").c_str())); }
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
  const std::string out = scratch.path() + "/new/site";
  const std::size_t written = edition::exportFiles(inlineAssets(), out);
  std::size_t brFiles = 0;
  for (std::size_t slot = 0; slot < inlineAssets().size(); ++slot) {
    const std::string key(inlineAssets().keyAt(slot));
    SCOPED_TRACE(key);
    EXPECT_EQ(test::readBytes(out + key), serve(inlineAssets(), "x:" + key, "x:").body());
    const Response compressed = serve(inlineAssets(), "x:" + key, "x:", true);
    const bool hasBr = access((out + key + ".br").c_str(), F_OK) == 0;
    EXPECT_EQ(hasBr, compressed.header("Content-Encoding") == "br");
    if (hasBr) {
      EXPECT_EQ(test::readBytes(out + key + ".br"), compressed.body());
      ++brFiles;
    }
    struct stat info {};
    ASSERT_EQ(stat((out + key).c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IROTH, 0U);  // readable by a web server
  }
  EXPECT_GT(brFiles, 0U);
  EXPECT_EQ(written, inlineAssets().size() + brFiles);
  // Nothing but the result is left beside it.
  EXPECT_EQ(scratch.names(), std::vector<std::string>{"new"});
}

TEST(Export, RefusesWhatIsNotANewOrEmptyFolderAndLeavesNothingBehind) {
  const ScratchFolder scratch;
  const std::string base = scratch.path();
  ASSERT_EQ(mkdir((base + "/full").c_str(), 0755), 0);
  std::ofstream(base + "/full/kept.txt") << "kept";
  std::ofstream(base + "/file") << "a file";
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
  EXPECT_EQ(test::readBytes(base + "/full/kept.txt"), "kept");
  // An empty folder is replaced by the export in one step.
  EXPECT_GT(edition::exportFiles(inlineAssets(), base + "/empty/"), 0U);
  EXPECT_EQ(access((base + "/empty/index.html").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace vrel
