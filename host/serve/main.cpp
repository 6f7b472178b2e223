// vrel-serve: the web edition. Serves the same compiled-in asset table through the same serve()
// as the desktop shell, over HTTP on loopback, so the report runs in any browser; or exports the
// served files to a folder for a static web server; or, for authors, serves a folder as it is
// now, reloading open pages when it changes and showing the content check's findings.
#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "asset_table.h"
#include "connection_guard.h"
#include "content_check.h"
#include "file_kind.h"
#include "folder_watch.h"
#include "front_door.h"
#include "listen_socket.h"
#include "memory_reuse.h"
#include "preview_folder.h"
#include "preview_hub.h"
#include "serve.h"
#include "site_export.h"
#include "string_match.h"

namespace vrel {
const AssetTable& previewAssets();
}  // namespace vrel

namespace {

constexpr const char* kUsage =
    "usage: vrel-serve [--host ADDRESS] [--port PORT] [--root DIR [--watch]]\n"
    "       vrel-serve --export DIR\n"
    "  --host ADDRESS  address to listen on (default 127.0.0.1)\n"
    "  --port PORT     port to listen on, 0 for any free port (default 8080)\n"
    "  --root DIR      serve the front end from the folder DIR as it is now (a preview)\n"
    "  --watch         with --root: reload open pages when a file in DIR changes\n"
    "  --export DIR    write the served files to the new or empty folder DIR and exit\n";

// Files of the preview itself (its script, style sheet and state) live under this path, which
// the folder cannot use.
constexpr std::string_view kPreviewPrefix = "/.vrel-preview/";
constexpr std::string_view kPreviewState = "/.vrel-preview/state";
// How long a page's question for the next change is held before it is answered unchanged (and
// asked again): well within the guard's ten seconds for an answer to start flowing.
constexpr std::chrono::seconds kLongestWait{5};

// A browser opens up to six connections per site: an office of forty people with a tab each
// behind one address stays well within this, while one client cannot take every connection.
// IPv6 clients count by their /64.
constexpr std::size_t kConnectionsPerAddress = 256;
// Memory of each connection in the HTTP library (its buffers and the parsed request head). Heads
// up to about 14 KB are read, well beyond what browsers send (larger ones get 431); the library
// clears this memory between requests, so a smaller one costs less per request and per connection.
constexpr std::size_t kConnectionMemory = std::size_t{16} * 1024;
// Descriptors kept back from the connection limit for the server's own use (listening socket,
// polling, log, threads).
constexpr rlim_t kReservedDescriptors = 64;
constexpr rlim_t kMostConnections = rlim_t{1} << 20;
// Seconds a client has for each whole request (head and body), and that an idle connection stays
// open: the guard ends both.
constexpr int kRequestSeconds = 10;
// The slowest a client may take an answer, measured over ten seconds: far below any usable link,
// far above a client that reads a few bytes now and then to hold a connection.
constexpr std::size_t kMinimumBytesPerSecond = 2048;
constexpr int kRateWindowSeconds = 10;
// The library's own idle timeout only backs the guard up. It must come well after the guard's
// limits: the library counts an answer written into the kernel's queue as done, and a connection
// it closed would leave a slow reader taking what is queued, out of the guard's sight.
constexpr unsigned kIdleSeconds = 3 * kRateWindowSeconds;

// Raises the soft open-file limit to the hard one and returns how many descriptors it leaves for
// connections.
unsigned connectionLimit() {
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

struct Options {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string exportDir;
  std::string root;
  bool watch = false;
};

[[noreturn]] void usageError(const std::string& problem) {
  std::cerr << "vrel-serve: " << problem << "\n" << kUsage;
  std::exit(2);
}

int parsePort(const std::string& text) {
  if (text.empty() || text.size() > 5 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    usageError("invalid port \"" + text + "\"");
  }
  const int port = std::stoi(text);
  if (port > 65535) usageError("invalid port \"" + text + "\"");
  return port;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (arg == "--watch") {
      options.watch = true;
      continue;
    }
    if (arg != "--host" && arg != "--port" && arg != "--export" && arg != "--root") {
      usageError("unknown argument \"" + arg + "\"");
    }
    if (i + 1 >= argc) usageError("missing value for " + arg);
    const std::string value = argv[++i];
    if (value.empty()) usageError("empty value for " + arg);
    if (arg == "--host") {
      options.host = value;
    } else if (arg == "--port") {
      options.port = parsePort(value);
    } else if (arg == "--root") {
      options.root = value;
    } else {
      options.exportDir = value;
    }
  }
  if (options.watch && options.root.empty()) usageError("--watch needs --root");
  if (!options.root.empty() && !options.exportDir.empty()) {
    usageError("--export writes the built report; it takes no --root");
  }
  return options;
}

std::string originOf(const std::string& host, int port) {
  const bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// An answer's own headers, then those every answer of the web edition carries.
std::vector<std::pair<std::string, std::string>> answerHeaders(const vrel::Response& answer,
                                                               bool preview) {
  auto headers = answer.headers;
  const auto extra = vrel::edition::frontDoorHeaders(answer, preview);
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

// Whether `name` is a header name as HTTP writes it: one or more token characters.
bool isFieldName(std::string_view name) {
  constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           kTokenMarks.find(c) != std::string_view::npos;
  });
}

// Why the request's framing cannot be trusted (its body length given two ways, or a header line
// the library read as something else), or nullptr when it can.
const char* framingProblem(MHD_Connection* connection) {
  struct Seen {
    std::vector<std::string> contentLengths;
    bool transferEncoding = false;
    const char* malformed = nullptr;
  } seen;
  MHD_get_connection_values(
      connection, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char* key, const char* value) -> MHD_Result {
        auto& lengths = *static_cast<Seen*>(cls);
        const std::string_view name(key);
        if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
          lengths.contentLengths.emplace_back(value != nullptr ? value : "");
        } else if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
          lengths.transferEncoding = true;
        } else if (!isFieldName(name)) {
          // White space before the colon, or a line folded onto the one before (the library
          // joins it to the name): other readers would take a different header from it.
          lengths.malformed = "a header name with white space or a folded line";
        } else if (vrel::equalsNoCase(name.substr(0, 14), "content-length") ||
                   vrel::equalsNoCase(name.substr(0, 17), "transfer-encoding")) {
          lengths.malformed = "a framing header folded onto the next line";
        }
        return MHD_YES;
      },
      &seen);
  if (seen.malformed != nullptr) return seen.malformed;
  if (seen.transferEncoding && !seen.contentLengths.empty()) {
    return "Content-Length together with Transfer-Encoding";
  }
  for (const std::string& length : seen.contentLengths) {
    if (length != seen.contentLengths.front()) return "differing Content-Length values";
  }
  return nullptr;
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

// One request in flight: its target as the client sent it (query included), for the log.
struct RequestState {
  std::string target;
  bool headSeen = false;
  bool logged = false;  // its access line is written
  bool waited = false;  // a state question that was held for the next change, now answered
};

// The folder served in place of the table, and what the preview knows of it.
struct Preview {
  std::unique_ptr<vrel::edition::PreviewFolder> folder;
  std::unique_ptr<vrel::edition::PreviewHub> hub;
};

class Server {
 public:
  Server(std::string origin, unsigned descriptors, Preview* preview)
      : origin_(std::move(origin)),
        preview_(preview),
        guard_(
            vrel::edition::GuardLimits{
                std::chrono::seconds(kRequestSeconds), kMinimumBytesPerSecond,
                std::chrono::seconds(kRateWindowSeconds), kConnectionsPerAddress,
                // From here on, idle connections and held questions make room.
                descriptors - std::max(16U, descriptors / 20),
                // The total; above it, room for connections shut but not closed yet.
                descriptors - std::max(8U, descriptors / 100), descriptors},
            [this](const void* connection) {
              // A held question shut to make room: its hub lets it go, so it closes now.
              if (preview_ != nullptr && preview_->hub) {
                preview_->hub->release(const_cast<void*>(connection));
              }
            }) {}

  // The library's callbacks; `cls` is the Server.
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
  // Writes `lines` to standard error whole, between access lines.
  void note(const std::string& lines);
  // Leaves the path exactly as sent: serve() does its own percent-decoding.
  static std::size_t keepPathEncoded(void* cls, MHD_Connection* connection, char* text);

 private:
  MHD_Result answer(MHD_Connection* connection, const std::string& method, const char* url,
                    RequestState& state);
  // The answer to a GET or HEAD: from the table, or from the previewed folder.
  vrel::edition::PreviewAnswer lookUp(MHD_Connection* connection, const char* url);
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
  Preview* const preview_;  // null when serving the table
  vrel::edition::ConnectionGuard guard_;
  std::mutex logMutex_;
};

MHD_Result Server::onAccept(void* cls, const sockaddr* address, socklen_t length) {
  static_cast<void>(length);
  return static_cast<Server*>(cls)->guard_.admit(address) ? MHD_YES : MHD_NO;
}

void* Server::onRequestLine(void* cls, const char* uri, MHD_Connection* connection) {
  static_cast<void>(cls);
  tHeadsBeingRead.push_back(connection);
  // Owned by the library until onRequestDone takes it back.
  return std::make_unique<RequestState>(RequestState{uri, false, false}).release();
}

MHD_Result Server::onRequest(void* cls, MHD_Connection* connection, const char* url,
                             const char* method, const char* version, const char* uploadData,
                             std::size_t* uploadSize, void** requestContext) {
  static_cast<void>(version);
  static_cast<void>(uploadData);
  auto& server = *static_cast<Server*>(cls);
  auto& state = *static_cast<RequestState*>(*requestContext);
  const bool readable = std::strcmp(method, MHD_HTTP_METHOD_GET) == 0 ||
                        std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
  if (!state.headSeen) {
    state.headSeen = true;
    headRead(connection);
    // A body length given two ways, or a framing header written so that servers read it
    // differently: behind a proxy, one request could smuggle another. Refused, and the
    // connection closed.
    if (const char* problem = framingProblem(connection)) {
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

void Server::onRequestDone(void* cls, MHD_Connection* connection, void** requestContext,
                           MHD_RequestTerminationCode reason) {
  static_cast<void>(reason);
  auto& server = *static_cast<Server*>(cls);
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

void Server::onConnection(void* cls, MHD_Connection* connection, void** socketContext,
                          MHD_ConnectionNotificationCode event) {
  static_cast<void>(socketContext);
  auto& server = *static_cast<Server*>(cls);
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

void Server::onLibraryMessage(void* cls, const char* format, va_list arguments) {
  std::array<char, 256> text{};
  std::vsnprintf(text.data(), text.size(), format, arguments);
  // The one message that matters: an answer the library made itself. Its connection closes next,
  // on this thread, and the access line is written then, with the client's address.
  constexpr std::string_view kMarker = "HTTP response code is ";
  const std::string_view message(text.data());
  if (message.find("`Content-Length' header") != std::string_view::npos &&
      tHeadsBeingRead.size() == 1) {
    static_cast<Server*>(cls)->refuseLength(tHeadsBeingRead.front());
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

std::size_t Server::keepPathEncoded(void* cls, MHD_Connection* connection, char* text) {
  static_cast<void>(cls);
  static_cast<void>(connection);
  return std::char_traits<char>::length(text);
}

MHD_Result Server::answer(MHD_Connection* connection, const std::string& method, const char* url,
                          RequestState& state) {
  unsigned status = MHD_HTTP_OK;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string_view borrowed;
  auto owned = std::make_unique<std::string>();
  vrel::edition::Fd file;  // a previewed file, sent as it is read
  std::uint64_t fileSize = 0;
  if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_HEAD) {
    status = MHD_HTTP_METHOD_NOT_ALLOWED;
    headers = {{"Allow", "GET, HEAD"}, {"Content-Type", std::string(vrel::typeOfExtension("txt"))}};
    *owned = "Method not allowed\n";
  } else {
    vrel::edition::PreviewAnswer found = lookUp(connection, url);
    vrel::Response& answer = found.response;
    file = std::move(found.file);
    fileSize = found.size;
    if (!answer.missedKey.empty()) {
      note("vrel-serve: no file for " + vrel::edition::escapedForLog(answer.missedKey) +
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
      status = MHD_HTTP_NOT_FOUND;
      headers = {{"Content-Type", std::string(vrel::typeOfExtension("txt"))}};
      *owned = "Not found\n";
    } else {  // the previewed folder refused the path, or a page names a missing file
      status = static_cast<unsigned>(answer.status);
      headers = answerHeaders(answer, preview_ != nullptr);
      *owned = std::move(answer.decodedBody);
      std::string_view reason(*owned);
      if (!reason.empty() && reason.back() == '\n') reason.remove_suffix(1);
      note("vrel-serve: " + vrel::edition::escapedForLog(reason) + "\n");
    }
  }
  const std::string_view body = borrowed.data() != nullptr ? borrowed : std::string_view(*owned);
  log(connection, method, state.target, status, file.valid() ? fileSize : body.size());
  state.logged = true;
  guard_.answering(connection);

  MHD_Response* response = nullptr;
  if (file.valid()) {
    // The library reads the file as the client takes it, and closes it.
    response = MHD_create_response_from_fd64(fileSize, file.get());
    if (response != nullptr) static_cast<void>(file.release());
  } else if (borrowed.data() != nullptr) {
    // The table lives as long as the program: the library sends straight from it.
    response = MHD_create_response_from_buffer(borrowed.size(), const_cast<char*>(borrowed.data()),
                                               MHD_RESPMEM_PERSISTENT);
  } else {
    response = MHD_create_response_from_buffer_with_free_callback_cls(
        owned->size(), owned->data(),
        [](void* text) {
          const std::unique_ptr<std::string> owner(static_cast<std::string*>(text));
        },
        owned.get());
    if (response != nullptr) static_cast<void>(owned.release());  // now owned by the response
  }
  if (response == nullptr) return MHD_NO;
  for (const auto& [name, value] : headers) {
    MHD_add_response_header(response, name.c_str(), value.c_str());
  }
  const MHD_Result queued = MHD_queue_response(connection, status, response);
  MHD_destroy_response(response);
  return queued;
}

vrel::edition::PreviewAnswer Server::lookUp(MHD_Connection* connection, const char* url) {
  // The URL is built from our own origin and the request's path, never from the Host header,
  // so that every client gets the same answer whatever name it used for this server.
  const char* acceptEncoding =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING);
  const bool brotli = acceptEncoding != nullptr && vrel::edition::acceptsBrotli(acceptEncoding);
  vrel::edition::PreviewAnswer found;
  if (preview_ == nullptr) {
    found.response = vrel::serve(vrel::reportAssets(), origin_ + url, origin_, brotli);
    return found;
  }

  const std::string_view path(url);
  if (path == kPreviewState) {
    found.response.status = 200;
    found.response.headers = {{"Content-Type", std::string(vrel::typeOfExtension("json"))}};
    found.response.decodedBody = preview_->hub->stateJson();
    return found;
  }
  if (vrel::startsWith(path, kPreviewPrefix)) {
    // The preview's own script and style sheet, compiled in.
    found.response =
        vrel::serve(vrel::previewAssets(),
                    origin_ + std::string(path.substr(kPreviewPrefix.size() - 1)), origin_, brotli);
    return found;
  }
  // Each page gets the preview's script, which knows the folder's version it was served at.
  const std::string prefix(kPreviewPrefix);
  const std::string addition = R"(<link rel="stylesheet" href=")" + prefix + R"(preview.css">)" +
                               "\n" + R"(<script src=")" + prefix +
                               R"(preview.js" data-version=")" +
                               std::to_string(preview_->hub->version()) + R"("></script>)" + "\n";
  return preview_->folder->serve(origin_ + url, origin_, addition);
}

MHD_Result Server::refuse(MHD_Connection* connection, const std::string& method,
                          RequestState& state, const char* reason) {
  static const std::string kBody = "Bad request\n";
  log(connection, method, state.target, MHD_HTTP_BAD_REQUEST, kBody.size());
  state.logged = true;
  guard_.answering(connection);
  note("vrel-serve: refused a request from " + clientAddress(connection) + ": " + reason + "\n");
  MHD_Response* response = MHD_create_response_from_buffer(
      kBody.size(), const_cast<char*>(kBody.data()), MHD_RESPMEM_PERSISTENT);
  if (response == nullptr) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE,
                          std::string(vrel::typeOfExtension("txt")).c_str());
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
  const MHD_Result queued = MHD_queue_response(connection, MHD_HTTP_BAD_REQUEST, response);
  MHD_destroy_response(response);
  return queued;
}

void Server::refuseLength(MHD_Connection* connection) {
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

void Server::note(const std::string& lines) {
  // Standard error is unbuffered: every piece put to it is a write of its own, so the lines are
  // made first and go out in one write.
  const std::lock_guard<std::mutex> lock(logMutex_);
  std::cerr.write(lines.data(), static_cast<std::streamsize>(lines.size()));
}

void Server::log(MHD_Connection* connection, const std::string& method, const std::string& target,
                 unsigned status, std::optional<std::size_t> size) {
  note(clientAddress(connection) + " \"" + vrel::edition::escapedForLog(method) + " " +
       vrel::edition::escapedForLog(target) + "\" " + std::to_string(status) + " " +
       (size ? std::to_string(*size) : std::string("-")) + "\n");
}

int exportTo(const std::string& dir) {
  // A file-size limit then fails the write with its reason instead of ending the process.
  signal(SIGXFSZ, SIG_IGN);
  for (const std::string& left : vrel::edition::exportLeftovers(dir)) {
    std::cerr << "vrel-serve: an export that was killed left " << left
              << " behind; remove it once no export runs\n";
  }
  try {
    const vrel::edition::StopSignals stopSignals;
    const std::size_t count = vrel::edition::exportFiles(vrel::reportAssets(), dir);
    std::cout << "Exported " << count << " files to " << dir << "\n";
    return 0;
  } catch (const vrel::edition::ExportStopped& e) {
    std::cerr << "vrel-serve: cannot export: " << e.what() << "\n";
    // Everything written is removed: the signal now ends the process as it would have.
    signal(e.signal(), SIG_DFL);
    raise(e.signal());
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "vrel-serve: cannot export: " << e.what() << "\n";
    return 1;
  }
}

// The separate scripts as the build names them (keys joined by ",").
std::set<std::string> separateKeys() {
  std::set<std::string> keys;
  const std::string joined = VREL_SEPARATE_KEYS;
  for (std::size_t start = 0; start < joined.size();) {
    const std::size_t comma = std::min(joined.find(',', start), joined.size());
    if (comma > start) keys.insert(joined.substr(start, comma - start));
    start = comma + 1;
  }
  return keys;
}

}  // namespace

int main(int argc, char** argv) {
  vrel::keepFreedMemoryForReuse();
  const Options options = parseOptions(argc, argv);
  if (!options.exportDir.empty()) return exportTo(options.exportDir);

  Preview preview;
  if (!options.root.empty()) {
    try {
      preview.folder = std::make_unique<vrel::edition::PreviewFolder>(options.root, separateKeys());
    } catch (const std::exception& e) {
      std::cerr << "vrel-serve: cannot serve the folder " << e.what() << "\n";
      return 1;
    }
  }

  // Signals are taken by sigwait on the main thread; every thread started later inherits the
  // blocked set, so none of them is interrupted.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<vrel::edition::ListenSocket> socket;
  try {
    socket = std::make_unique<vrel::edition::ListenSocket>(options.host, options.port);
  } catch (const std::exception& e) {
    std::cerr << "vrel-serve: cannot listen on " << options.host << " port " << options.port << ": "
              << e.what() << "\n";
    return 1;
  }
  if (!socket->loopback()) {
    std::cerr << "vrel-serve: warning: listening on " << options.host
              << " serves the report to every network that can reach this machine. To publish "
                 "the report, export it (vrel-serve --export DIR) and put the files behind a "
                 "real web server.\n";
  }
  const std::string origin = originOf(options.host, socket->port());

  const unsigned descriptors = connectionLimit();
  Server server(origin, descriptors, preview.folder ? &preview : nullptr);
  const unsigned threads = std::max(2U, std::thread::hardware_concurrency());
  // The library shares its connection limit out among its threads and stops accepting on one at
  // its share: the guard keeps the total, so that a new connection at the total still reaches it
  // and another can make room. Each thread may hold them all.
  const unsigned libraryConnections = descriptors > std::numeric_limits<unsigned>::max() / threads
                                          ? std::numeric_limits<unsigned>::max()
                                          : descriptors * threads;
  std::unique_ptr<vrel::edition::FolderWatch> watch;
  if (preview.folder) {
    const std::string root = preview.folder->root();
    preview.hub = std::make_unique<vrel::edition::PreviewHub>(
        options.watch,
        [root]() -> std::vector<std::string> {
          if (access(VREL_CONTENT_CHECKER, R_OK) != 0) {
            return {std::string("the content check is not available: ") + VREL_CONTENT_CHECKER +
                    ": " + std::strerror(errno)};
          }
          // No shell: the folder's name reaches the checker as one argument, whatever it holds.
          return vrel::edition::runContentCheck(VREL_NODE, {VREL_CONTENT_CHECKER, root});
        },
        [root] { return vrel::edition::folderFingerprint(root); },
        [](void* waiter) { MHD_resume_connection(static_cast<MHD_Connection*>(waiter)); },
        [&server](const std::string& lines) { server.note(lines); }, kLongestWait);
    if (options.watch) {
      try {
        watch = std::make_unique<vrel::edition::FolderWatch>(
            root, [&preview] { preview.hub->changed(); });
      } catch (const std::exception& e) {
        std::cerr << "vrel-serve: " << e.what() << "\n";
        return 1;
      }
    }
  }
  MHD_Daemon* daemon = MHD_start_daemon(
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG |
          (preview.hub ? MHD_ALLOW_SUSPEND_RESUME : 0),
      0, &Server::onAccept, &server, &Server::onRequest, &server, MHD_OPTION_EXTERNAL_LOGGER,
      &Server::onLibraryMessage, &server, MHD_OPTION_LISTEN_SOCKET, socket->fd(),
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_THREAD_POOL_SIZE, threads,
      MHD_OPTION_CONNECTION_LIMIT, libraryConnections, MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
      MHD_OPTION_URI_LOG_CALLBACK, &Server::onRequestLine, &server, MHD_OPTION_NOTIFY_COMPLETED,
      &Server::onRequestDone, &server, MHD_OPTION_NOTIFY_CONNECTION, &Server::onConnection, &server,
      MHD_OPTION_UNESCAPE_CALLBACK, &Server::keepPathEncoded, &server, MHD_OPTION_END);
  if (daemon == nullptr) {
    std::cerr << "vrel-serve: cannot start the server on " << origin << "\n";
    return 1;
  }
  socket->release();  // the daemon closes it

  if (preview.folder) {
    std::cout << "Previewing " << preview.folder->root()
              << (options.watch ? ", reloading open pages on each change" : "") << std::endl;
  }
  std::cout << "Serving the report at " << origin << "/" << std::endl;
  int signalNumber = 0;
  sigwait(&stopSignals, &signalNumber);
  watch.reset();
  if (preview.hub) preview.hub->stop();  // held questions are answered before the daemon stops
  MHD_stop_daemon(daemon);
  return 0;
}
