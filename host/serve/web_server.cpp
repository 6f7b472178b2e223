#include "web_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "asset_table.h"
#include "fd.h"
#include "file_kind.h"
#include "front_door.h"
#include "request_framing.h"
#include "serve.h"

namespace vrel::edition {

// One request in flight: its target as the client sent it (query included), for the log.
struct RequestState {
  std::string target;
  bool headSeen = false;
  bool logged = false;  // its access line is written
  bool waited = false;  // a state question that was held for the next change, now answered
};

namespace {

// Memory of each connection in the HTTP library (its buffers and the parsed request head). Heads
// up to about 14 KB are read, well beyond what browsers send (larger ones get 431); the library
// clears this memory between requests, so a smaller one costs less per request and per connection.
constexpr std::size_t kConnectionMemory = std::size_t{16} * 1024;

// An answer being made: the library keeps its own reference once the answer is queued.
struct ResponseRelease {
  void operator()(MHD_Response* response) const noexcept { MHD_destroy_response(response); }
};
using ResponseRef = std::unique_ptr<MHD_Response, ResponseRelease>;

// Queues `response` (when there is one) with `status` on `connection`.
MHD_Result queue(MHD_Connection* connection, unsigned status, const ResponseRef& response) {
  return response ? MHD_queue_response(connection, status, response.get()) : MHD_NO;
}

// An answer's own headers, then those every answer of the web edition carries.
std::vector<std::pair<std::string, std::string>> answerHeaders(const vrel::Response& answer,
                                                               bool preview) {
  auto headers = answer.headers;
  const auto extra = frontDoorHeaders(answer, preview);
  headers.insert(headers.end(), extra.begin(), extra.end());
  return headers;
}

std::string clientAddress(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  std::array<char, INET6_ADDRSTRLEN> text{'?'};
  if (info != nullptr && info->client_addr != nullptr) {
    const sockaddr* address = info->client_addr;
    const void* raw =
        address->sa_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    inet_ntop(address->sa_family, raw, text.data(), text.size());
  }
  return text.data();
}

// Why the request's framing cannot be trusted, or nullptr when it can.
const char* headFramingProblem(MHD_Connection* connection) {
  std::vector<HeaderField> headers;
  MHD_get_connection_values(
      connection, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char* key, const char* value) -> MHD_Result {
        static_cast<std::vector<HeaderField>*>(cls)->emplace_back(key,
                                                                  value != nullptr ? value : "");
        return MHD_YES;
      },
      &headers);
  return framingProblem(headers);
}

// The status of an answer the library made itself on this thread and has not been logged yet.
thread_local std::optional<unsigned> tLibraryAnswer;

// The connections of this thread whose request line is read but not yet their whole head. The
// library's message about a malformed Content-Length names no connection: when exactly one head
// is being read on the thread that writes the message, it is that connection's.
thread_local std::vector<MHD_Connection*> tHeadsBeingRead;

void headRead(MHD_Connection* connection) {
  tHeadsBeingRead.erase(std::remove(tHeadsBeingRead.begin(), tHeadsBeingRead.end(), connection),
                        tHeadsBeingRead.end());
}

}  // namespace

WebServer::WebServer(std::string origin, unsigned descriptors, Preview* preview)
    : origin_(std::move(origin)),
      descriptors_(descriptors),
      preview_(preview),
      guard_(serverLimits(descriptors), [this](const void* connection) {
        // A held question shut to make room: its hub lets it go, so it closes now.
        if (preview_ != nullptr && preview_->hub) {
          preview_->hub->release(const_cast<void*>(connection));
        }
      }) {}

void WebServer::start(ListenSocket& socket) {
  const unsigned threads = std::max(2U, std::thread::hardware_concurrency());
  // The library shares its connection limit out among its threads and stops accepting on one at
  // its share: the guard keeps the total, so that a new connection at the total still reaches it
  // and another can make room. Each thread may hold them all.
  const unsigned libraryConnections = descriptors_ > std::numeric_limits<unsigned>::max() / threads
                                          ? std::numeric_limits<unsigned>::max()
                                          : descriptors_ * threads;
  const auto idleSeconds = static_cast<unsigned>(kLibraryIdleTimeout.count());
  daemon_.reset(MHD_start_daemon(
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG |
          (preview_ != nullptr && preview_->hub ? MHD_ALLOW_SUSPEND_RESUME : 0),
      0, &WebServer::onAccept, this, &WebServer::onRequest, this, MHD_OPTION_EXTERNAL_LOGGER,
      &WebServer::onLibraryMessage, this, MHD_OPTION_LISTEN_SOCKET, socket.fd(),
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_THREAD_POOL_SIZE, threads,
      MHD_OPTION_CONNECTION_LIMIT, libraryConnections, MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds,
      MHD_OPTION_URI_LOG_CALLBACK, &WebServer::onRequestLine, this, MHD_OPTION_NOTIFY_COMPLETED,
      &WebServer::onRequestDone, this, MHD_OPTION_NOTIFY_CONNECTION, &WebServer::onConnection, this,
      MHD_OPTION_UNESCAPE_CALLBACK, &WebServer::keepPathEncoded, this, MHD_OPTION_END));
  if (!daemon_) throw std::runtime_error("cannot start the server on " + origin_);
  socket.release();  // the daemon closes it
}

void WebServer::stop() { daemon_.reset(); }

void WebServer::resume(void* waiter) {
  MHD_resume_connection(static_cast<MHD_Connection*>(waiter));
}

MHD_Result WebServer::onAccept(void* cls, const sockaddr* address, socklen_t length) {
  static_cast<void>(length);
  return static_cast<WebServer*>(cls)->guard_.admit(address) ? MHD_YES : MHD_NO;
}

void* WebServer::onRequestLine(void* cls, const char* uri, MHD_Connection* connection) {
  static_cast<void>(cls);
  tHeadsBeingRead.push_back(connection);
  // Owned by the library until onRequestDone takes it back.
  return std::make_unique<RequestState>(RequestState{uri, false, false}).release();
}

MHD_Result WebServer::onRequest(void* cls, MHD_Connection* connection, const char* url,
                                const char* method, const char* version, const char* uploadData,
                                std::size_t* uploadSize, void** requestContext) {
  static_cast<void>(version);
  static_cast<void>(uploadData);
  auto& server = *static_cast<WebServer*>(cls);
  auto& state = *static_cast<RequestState*>(*requestContext);
  const bool readable = std::strcmp(method, MHD_HTTP_METHOD_GET) == 0 ||
                        std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
  if (!state.headSeen) {
    state.headSeen = true;
    headRead(connection);
    // A body length given two ways, or a framing header written so that servers read it
    // differently: behind a proxy, one request could smuggle another. Refused, and the
    // connection closed.
    if (const char* problem = headFramingProblem(connection)) {
      return server.refuse(connection, method, state, problem);
    }
    // Other methods are refused at once, unread body and all (the connection then closes). GET
    // and HEAD are answered on the next call, once the request is complete, which keeps the
    // connection open for the next request.
    return readable ? MHD_YES : server.answer(connection, method, url, state);
  }
  if (*uploadSize != 0) {  // a body sent with GET or HEAD: it is not wanted
    *uploadSize = 0;
    return MHD_YES;
  }
  // A page's question for the state is held, suspended, until the folder's next change (with a
  // watch) or until the folder is known to be checked as it is (without one): the library calls
  // here again once the hub lets it go.
  if (server.preview_ != nullptr && !state.waited && std::strcmp(url, kPreviewState.data()) == 0) {
    auto& hub = *server.preview_->hub;
    const auto hold = [&] {
      server.guard_.holding(connection);  // held, not slow: it counts as idle
      MHD_suspend_connection(connection);
    };
    const char* since = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "since");
    const std::string sinceText = since != nullptr ? since : "";
    state.waited = true;
    if (!hub.watching()) {
      if (hub.refresh(connection, hold)) return MHD_YES;
    } else if (!sinceText.empty() && sinceText.size() < 20 &&
               sinceText.find_first_not_of("0123456789") == std::string::npos) {
      if (hub.wait(connection, std::stoull(sinceText), hold)) return MHD_YES;
    }
  }
  return server.answer(connection, method, url, state);
}

void WebServer::onRequestDone(void* cls, MHD_Connection* connection, void** requestContext,
                              MHD_RequestTerminationCode reason) {
  static_cast<void>(reason);
  auto& server = *static_cast<WebServer*>(cls);
  const std::unique_ptr<RequestState> state(static_cast<RequestState*>(*requestContext));
  *requestContext = nullptr;
  headRead(connection);
  if (state && !state->logged) {
    // The library answered this request itself (an oversized head, say): its status still gets
    // an access line.
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_HTTP_STATUS);
    const unsigned status =
        info != nullptr && info->http_status != 0 ? info->http_status : tLibraryAnswer.value_or(0);
    if (status != 0) server.log(connection, "-", state->target, status, std::nullopt);
    tLibraryAnswer.reset();  // taken by this request; another connection's stays for its close
  }
  server.guard_.answered(connection);
}

void WebServer::onConnection(void* cls, MHD_Connection* connection, void** socketContext,
                             MHD_ConnectionNotificationCode event) {
  static_cast<void>(socketContext);
  auto& server = *static_cast<WebServer*>(cls);
  if (event == MHD_CONNECTION_NOTIFY_STARTED) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    const MHD_ConnectionInfo* address =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (info != nullptr) {
      server.guard_.opened(connection, info->connect_fd,
                           address != nullptr ? address->client_addr : nullptr);
    }
  } else {
    // An answer the library made before the request line was read (414, 505): no request
    // callback saw it, so its access line is written here.
    if (tLibraryAnswer) {
      server.log(connection, "-", "-", *tLibraryAnswer, std::nullopt);
      tLibraryAnswer.reset();
    }
    headRead(connection);
    server.guard_.closed(connection);
  }
}

void WebServer::onLibraryMessage(void* cls, const char* format, va_list arguments) {
  std::array<char, 256> text{};
  std::vsnprintf(text.data(), text.size(), format, arguments);
  // The one message that matters: an answer the library made itself. Its connection closes next,
  // on this thread, and the access line is written then, with the client's address.
  constexpr std::string_view kMarker = "HTTP response code is ";
  const std::string_view message(text.data());
  if (message.find("`Content-Length' header") != std::string_view::npos &&
      tHeadsBeingRead.size() == 1) {
    static_cast<WebServer*>(cls)->refuseLength(tHeadsBeingRead.front());
  }
  const std::size_t at = message.find(kMarker);
  if (at == std::string_view::npos) return;
  unsigned status = 0;
  for (std::size_t i = at + kMarker.size();
       i < message.size() && std::isdigit(static_cast<unsigned char>(message[i])) != 0; ++i) {
    status = status * 10 + static_cast<unsigned>(message[i] - '0');
  }
  if (status >= 100 && status < 600) tLibraryAnswer = status;
}

std::size_t WebServer::keepPathEncoded(void* cls, MHD_Connection* connection, char* text) {
  static_cast<void>(cls);
  static_cast<void>(connection);
  return std::char_traits<char>::length(text);
}

MHD_Result WebServer::answer(MHD_Connection* connection, const std::string& method, const char* url,
                             RequestState& state) {
  unsigned status = MHD_HTTP_OK;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string_view borrowed;
  auto owned = std::make_unique<std::string>();
  Fd file;  // a previewed file, sent as it is read
  std::uint64_t fileSize = 0;
  // The server's own short answers are plain text that no client may read as anything else.
  const auto plainText = [&](unsigned code, const char* text) {
    status = code;
    headers = {{"Content-Type", std::string(vrel::typeOfExtension("txt"))},
               {"X-Content-Type-Options", "nosniff"}};
    *owned = text;
  };
  if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_HEAD) {
    plainText(MHD_HTTP_METHOD_NOT_ALLOWED, "Method not allowed\n");
    headers.emplace_back("Allow", "GET, HEAD");
  } else {
    PreviewAnswer found = lookUp(connection, url);
    vrel::Response& answer = found.response;
    file = std::move(found.file);
    fileSize = found.size;
    if (!answer.missedKey.empty()) {
      note("vrel-serve: no file for " + escapedForLog(answer.missedKey) +
           ", answering the fallback\n");
    }
    if (answer.ok()) {
      headers = answerHeaders(answer, preview_ != nullptr);
      if (answer.borrowedBody) {
        borrowed = *answer.borrowedBody;
      } else {
        *owned = std::move(answer.decodedBody);
      }
    } else if (answer.decodedBody.empty()) {
      plainText(MHD_HTTP_NOT_FOUND, "Not found\n");
    } else {  // the previewed folder refused the path, or a page names a missing file
      status = static_cast<unsigned>(answer.status);
      headers = answerHeaders(answer, preview_ != nullptr);
      *owned = std::move(answer.decodedBody);
      std::string_view reason(*owned);
      if (!reason.empty() && reason.back() == '\n') reason.remove_suffix(1);
      note("vrel-serve: " + escapedForLog(reason) + "\n");
    }
  }
  const std::string_view body = borrowed.data() != nullptr ? borrowed : std::string_view(*owned);
  log(connection, method, state.target, status, file.valid() ? fileSize : body.size());
  state.logged = true;
  guard_.answering(connection);

  ResponseRef response;
  if (file.valid()) {
    // The library reads the file as the client takes it, and closes it.
    response.reset(MHD_create_response_from_fd64(fileSize, file.get()));
    if (response) static_cast<void>(file.release());
  } else if (borrowed.data() != nullptr) {
    // The table lives as long as the program: the library sends straight from it.
    response.reset(MHD_create_response_from_buffer(
        borrowed.size(), const_cast<char*>(borrowed.data()), MHD_RESPMEM_PERSISTENT));
  } else {
    response.reset(MHD_create_response_from_buffer_with_free_callback_cls(
        owned->size(), owned->data(),
        [](void* text) {
          const std::unique_ptr<std::string> owner(static_cast<std::string*>(text));
        },
        owned.get()));
    if (response) static_cast<void>(owned.release());  // now owned by the response
  }
  if (!response) return MHD_NO;
  for (const auto& [name, value] : headers) {
    MHD_add_response_header(response.get(), name.c_str(), value.c_str());
  }
  return queue(connection, status, response);
}

PreviewAnswer WebServer::lookUp(MHD_Connection* connection, const char* url) {
  // The URL is built from our own origin and the request's path, never from the Host header,
  // so that every client gets the same answer whatever name it used for this server.
  const char* acceptEncoding =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING);
  const bool brotli = acceptEncoding != nullptr && acceptsBrotli(acceptEncoding);
  PreviewAnswer found;
  if (preview_ == nullptr) {
    found.response = serve(reportAssets(), origin_ + url, origin_, brotli);
    return found;
  }
  return previewAnswer(*preview_, origin_, url, brotli);
}

MHD_Result WebServer::refuse(MHD_Connection* connection, const std::string& method,
                             RequestState& state, const char* reason) {
  static const std::string kBody = "Bad request\n";
  log(connection, method, state.target, MHD_HTTP_BAD_REQUEST, kBody.size());
  state.logged = true;
  guard_.answering(connection);
  note("vrel-serve: refused a request from " + clientAddress(connection) + ": " + reason + "\n");
  const ResponseRef response(MHD_create_response_from_buffer(
      kBody.size(), const_cast<char*>(kBody.data()), MHD_RESPMEM_PERSISTENT));
  if (!response) return MHD_NO;
  MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE,
                          std::string(vrel::typeOfExtension("txt")).c_str());
  MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONNECTION, "close");
  return queue(connection, MHD_HTTP_BAD_REQUEST, response);
}

void WebServer::refuseLength(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  if (info == nullptr) return;
  static const std::string kAnswer =
      "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Type: " +
      std::string(vrel::typeOfExtension("txt")) +
      "\r\nX-Content-Type-Options: nosniff\r\nContent-Length: 12\r\n\r\nBad request\n";
  // Everything earlier on this connection is written already: the library reads a request's
  // head only once the answer before it is sent.
  if (send(info->connect_fd, kAnswer.data(), kAnswer.size(), MSG_DONTWAIT | MSG_NOSIGNAL) ==
      static_cast<ssize_t>(kAnswer.size())) {
    shutdown(info->connect_fd, SHUT_WR);
  }
  note("vrel-serve: refused a request from " + clientAddress(connection) +
       ": a Content-Length that is not a number\n");
}

void WebServer::log(MHD_Connection* connection, const std::string& method,
                    const std::string& target, unsigned status, std::optional<std::size_t> size) {
  log_.access(clientAddress(connection), method, target, status, size);
}

}  // namespace vrel::edition
