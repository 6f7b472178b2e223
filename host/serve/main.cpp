// vrel-serve: the web edition. Serves the same compiled-in asset table through the same serve()
// as the desktop shell, over HTTP on loopback, so the report runs in any browser; or exports the
// served files to a folder for a static web server; or, for authors, serves a folder as it is
// now, reloading open pages when it changes and showing the content check's findings.
#include <pthread.h>

#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "command_line.h"
#include "connection_guard.h"
#include "folder_watch.h"
#include "listen_socket.h"
#include "memory_reuse.h"
#include "preview_routes.h"
#include "preview_setup.h"
#include "report_export.h"
#include "web_server.h"

namespace {

using vrel::edition::Options;

std::string originOf(const std::string& host, int port) {
  const bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace

int main(int argc, char** argv) {
  vrel::keepFreedMemoryForReuse();
  Options options;
  try {
    options = vrel::edition::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const vrel::edition::UsageError& e) {
    std::cerr << "vrel-serve: " << e.what() << "\n" << vrel::edition::kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << vrel::edition::kUsage;
    return 0;
  }
  if (!options.exportDir.empty()) return vrel::edition::exportReport(options.exportDir);

  vrel::edition::Preview preview;
  if (!options.root.empty()) {
    try {
      preview.folder = vrel::edition::openPreviewFolder(options.root);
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

  vrel::edition::WebServer server(origin, vrel::edition::connectionDescriptors(),
                                  preview.folder ? &preview : nullptr);
  std::unique_ptr<vrel::edition::FolderWatch> watch;
  if (preview.folder) {
    preview.hub = vrel::edition::startPreviewHub(
        *preview.folder, options.watch, &vrel::edition::WebServer::resume,
        [&server](const std::string& lines) { server.note(lines); });
    if (options.watch) {
      try {
        watch = std::make_unique<vrel::edition::FolderWatch>(
            preview.folder->root(), [&preview] { preview.hub->changed(); });
      } catch (const std::exception& e) {
        std::cerr << "vrel-serve: " << e.what() << "\n";
        return 1;
      }
    }
  }
  try {
    server.start(*socket);
  } catch (const std::exception& e) {
    std::cerr << "vrel-serve: " << e.what() << "\n";
    return 1;
  }

  if (preview.folder) {
    std::cout << "Previewing " << preview.folder->root()
              << (options.watch ? ", reloading open pages on each change" : "") << std::endl;
  }
  std::cout << "Serving the report at " << origin << "/" << std::endl;
  int signalNumber = 0;
  sigwait(&stopSignals, &signalNumber);
  watch.reset();
  if (preview.hub) preview.hub->stop();  // held questions are answered before the daemon stops
  server.stop();
  return 0;
}
