/*
 * Resolves the host and port, then creates, configures, binds and listens on one TCP socket, all
 * within the constructor. A failure in any of those steps throws with the system's reason and
 * leaves no descriptor open. The destructor closes the socket unless release() has handed it over.
 */
#include "listen_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace vrel::edition {
namespace {

// The kernel caps the backlog at its own maximum (net.core.somaxconn), so asking for more gets
// exactly that maximum.
constexpr int kBacklog = 65535;

struct AddrInfoFree {
  void operator()(addrinfo* info) const noexcept { freeaddrinfo(info); }
};

bool isLoopback(const sockaddr* address) noexcept {
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr) != 0;
  }
  return false;
}

}  // namespace

ListenSocket::ListenSocket(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (const int error = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); error != 0) {
    throw std::runtime_error(gai_strerror(error));
  }
  // Frees the whole result list on return and on the throws below; only its first entry is used.
  const std::unique_ptr<addrinfo, AddrInfoFree> addresses(found);
  const addrinfo& address = *addresses;

  fd_ = socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
  if (fd_ < 0) throw std::runtime_error(std::strerror(errno));
  const int yes = 1;
  // SO_REUSEADDR only lets a restarted server bind while old connections linger; unlike
  // SO_REUSEPORT (never set) it does not let two servers share a listening port.
  if (setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
      setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes) != 0 ||
      bind(fd_, address.ai_addr, address.ai_addrlen) != 0 || listen(fd_, kBacklog) != 0) {
    // Saved first, since close() may overwrite errno. The destructor does not run when a
    // constructor throws, so the socket is closed here.
    const int error = errno;
    close(fd_);
    fd_ = -1;
    throw std::runtime_error(std::strerror(error));
  }
  loopback_ = isLoopback(address.ai_addr);
  // Port 0 lets the kernel choose at bind, so the actual port is read back from the socket.
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &length);
  port_ = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                      : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

ListenSocket::~ListenSocket() {
  if (fd_ >= 0) close(fd_);
}

int ListenSocket::release() noexcept {
  // With fd_ at -1 the destructor closes nothing, and a second call returns -1.
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

}  // namespace vrel::edition
