// The HTTP side of vrel-serve: the server library's callbacks, which answer from the compiled-in
// table (or a previewed folder) through serve(), write the access log and keep the connection
// guard told of each connection's phase.
#pragma once

#include <microhttpd.h>

#include <cstdarg>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "connection_guard.h"
#include "listen_socket.h"
#include "preview_folder.h"
#include "preview_routes.h"
#include "server_log.h"

namespace vrel::edition {

struct RequestState;

class WebServer {
 public:
  // Serves at `origin` with `descriptors` for connections; `preview` is null when serving the
  // table, and otherwise outlives the server.
  WebServer(std::string origin, unsigned descriptors, Preview* preview);

  // Starts the library's threads on `socket`, which the library then owns; throws
  // std::runtime_error when it cannot.
  void start(ListenSocket& socket);
  // Stops the library's threads; every connection is closed when it returns.
  void stop();
  // Lets a question that the preview's hub held go on to its answer.
  static void resume(void* waiter);
  // Writes `lines` to standard error whole, between access lines.
  void note(const std::string& lines) { log_.note(lines); }

 private:
  struct DaemonStop {
    void operator()(MHD_Daemon* daemon) const noexcept { MHD_stop_daemon(daemon); }
  };

  // The library's callbacks; `cls` is the WebServer.
  static MHD_Result onAccept(void* cls, const sockaddr* address, socklen_t length);
  static void* onRequestLine(void* cls, const char* uri, MHD_Connection* connection);
  static MHD_Result onRequest(void* cls, MHD_Connection* connection, const char* url,
                              const char* method, const char* version, const char* uploadData,
                              std::size_t* uploadSize, void** requestContext);
  static void onRequestDone(void* cls, MHD_Connection* connection, void** requestContext,
                            MHD_RequestTerminationCode reason);
  static void onConnection(void* cls, MHD_Connection* connection, void** socketContext,
                           MHD_ConnectionNotificationCode event);
  static void onLibraryMessage(void* cls, const char* format, va_list arguments);
  // Leaves the path exactly as sent: serve() does its own percent-decoding.
  static std::size_t keepPathEncoded(void* cls, MHD_Connection* connection, char* text);

  MHD_Result answer(MHD_Connection* connection, const std::string& method, const char* url,
                    RequestState& state);
  // The answer to a GET or HEAD: from the table, or from the previewed folder.
  PreviewAnswer lookUp(MHD_Connection* connection, const char* url);
  // Answers a request whose Content-Length is no number, which the library refuses with an
  // answer whose head it writes twice: this one goes out first, and the socket is shut for
  // writing, so the library's own cannot follow.
  void refuseLength(MHD_Connection* connection);
  // Answers 400 with `reason` and closes the connection once it is sent.
  MHD_Result refuse(MHD_Connection* connection, const std::string& method, RequestState& state,
                    const char* reason);
  // One access line; `size` is the body's length, or "-" when the library sent the body.
  void log(MHD_Connection* connection, const std::string& method, const std::string& target,
           unsigned status, std::optional<std::size_t> size);

  const std::string origin_;
  const unsigned descriptors_;
  Preview* const preview_;  // null when serving the table
  ServerLog log_;
  ConnectionGuard guard_;
  // Last, so that the library's threads stop before anything their callbacks use goes.
  std::unique_ptr<MHD_Daemon, DaemonStop> daemon_;
};

}  // namespace vrel::edition
