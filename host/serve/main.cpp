// vrel-serve: the web edition. Serves the same compiled-in asset table through the same serve()
// as the desktop shell, over HTTP on loopback, so the report runs in any browser.
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "asset_table.h"
#include "serve.h"

namespace {

constexpr const char* kUsage =
    "usage: vrel-serve [--host ADDRESS] [--port PORT]\n"
    "  --host ADDRESS  address to listen on (default 127.0.0.1)\n"
    "  --port PORT     port to listen on, 0 for any free port (default 8080)\n";

constexpr std::size_t kWorkerThreads = 64;
constexpr time_t kKeepAliveSeconds = 2;

struct Options {
  std::string host = "127.0.0.1";
  int port = 8080;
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
    if (arg != "--host" && arg != "--port") usageError("unknown argument \"" + arg + "\"");
    if (i + 1 >= argc) usageError("missing value for " + arg);
    const std::string value = argv[++i];
    if (arg == "--host") {
      if (value.empty()) usageError("empty host");
      options.host = value;
    } else {
      options.port = parsePort(value);
    }
  }
  return options;
}

std::string originOf(const std::string& host, int port) {
  const bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

void answerFromTable(const std::string& origin, const httplib::Request& request,
                     httplib::Response& response) {
  // The URL is built from our own origin and the raw request target, never from the Host header,
  // so that every client gets the same answer whatever name it used for this server.
  const vrel::Response answer = vrel::serve(vrel::reportAssets(), origin + request.target, origin);
  if (!answer.missedKey.empty()) {
    std::cerr << "vrel-serve: no file for " << answer.missedKey << ", answering the fallback\n";
  }
  response.status = answer.status;
  if (!answer.ok()) {
    response.set_content("Not found\n", "text/plain");
    return;
  }
  for (const auto& [name, value] : answer.headers) {
    if (name != "Content-Type") response.set_header(name, value);
  }
  response.set_content(answer.body, std::string(answer.header("Content-Type")));
}

// Runs before the request body is read, so any method but GET and HEAD gets 405 whether or not
// it carries a body. It also drops Accept-Encoding: the HTTP library would otherwise compress every
// text answer again at Brotli's slowest setting (about 0.1 s for a 100 KB script), which on
// loopback costs far more than it saves. The request object is not const itself; the library
// only hands it over as such.
httplib::Server::HandlerResponse screenRequest(const httplib::Request& request,
                                               httplib::Response& response) {
  const_cast<httplib::Request&>(request).headers.erase("Accept-Encoding");
  if (request.method == "GET" || request.method == "HEAD") {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  response.status = 405;
  response.set_header("Allow", "GET, HEAD");
  response.set_content("Method not allowed\n", "text/plain");
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);

  // Signals are taken by a dedicated thread with sigwait, so stopping the server happens outside
  // any signal handler.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  httplib::Server server;
  const int port = options.port == 0
                       ? server.bind_to_any_port(options.host)
                       : (server.bind_to_port(options.host, options.port) ? options.port : -1);
  if (port < 0) {
    std::cerr << "vrel-serve: cannot listen on " << options.host << " port " << options.port
              << "\n";
    return 1;
  }
  const std::string origin = originOf(options.host, port);

  server.Get(".*", [&origin](const httplib::Request& request, httplib::Response& response) {
    answerFromTable(origin, request, response);
  });
  server.set_pre_routing_handler(screenRequest);
  // A browser keeps up to six connections per page open between requests; enough workers and a
  // short keep-alive let several pages (or test contexts) load at once without waiting for a
  // worker held by an idle connection.
  server.new_task_queue = [] {
    return std::make_unique<httplib::ThreadPool>(kWorkerThreads).release();
  };
  server.set_keep_alive_timeout(kKeepAliveSeconds);
  // Headers and body go out in separate writes; without this, Nagle's algorithm holds the second
  // one back until the client's delayed acknowledgement, tens of milliseconds per file.
  server.set_tcp_nodelay(true);
  server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    std::cerr << request.remote_addr << " \"" << request.method << " " << request.target << "\" "
              << response.status << " " << response.body.size() << "\n";
  });

  // Waits for SIGINT or SIGTERM, polling a flag so that it also ends when the server stops on
  // its own.
  std::atomic<bool> serverDone{false};
  std::thread signalWaiter([&server, &serverDone, stopSignals] {
    const timespec poll{0, 200'000'000};
    while (!serverDone) {
      if (sigtimedwait(&stopSignals, nullptr, &poll) > 0) {
        server.stop();
        return;
      }
    }
  });

  std::cout << "Serving the report at " << origin << "/" << std::endl;
  const bool ok = server.listen_after_bind();
  serverDone = true;
  signalWaiter.join();
  return ok ? 0 : 1;
}
