// The web edition's listening socket, made by hand so that its options are right before it binds.
#pragma once

#include <string>

namespace vrel::edition {

// An open listening TCP socket; closes it unless released.
class ListenSocket {
 public:
  // Binds `host` (a numeric address or a name) on `port` (0 for any free port) with TCP_NODELAY
  // (inherited by every accepted connection), the system's largest listen backlog and no port
  // sharing, so a second server on a taken port fails. Throws std::runtime_error with the reason.
  ListenSocket(const std::string& host, int port);
  ~ListenSocket();
  ListenSocket(const ListenSocket&) = delete;
  ListenSocket& operator=(const ListenSocket&) = delete;

  [[nodiscard]] int fd() const noexcept { return fd_; }
  [[nodiscard]] int port() const noexcept { return port_; }
  // Whether the bound address is a loopback one (127.0.0.0/8 or ::1).
  [[nodiscard]] bool loopback() const noexcept { return loopback_; }
  // Hands the socket to its new owner, which closes it.
  int release() noexcept;

 private:
  int fd_ = -1;
  int port_ = 0;
  bool loopback_ = false;
};

}  // namespace vrel::edition
