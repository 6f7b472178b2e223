// The export of the web edition's file set to a folder, for a static web server.
#pragma once

#include <csignal>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "asset_table.h"

namespace vrel::edition {

// Writes every file of `table` as the web edition serves it, and FILE.br (the stored Brotli stream
// a client that accepts it is sent) beside each compressed one, to the folder `dir`, which must
// be new or empty. Everything is written into a new private folder beside `dir` and moved into
// place in one step, so a reader sees no file or the whole set, and links planted in `dir` are
// never followed. An existing folder must be the process's own and writable by its mode (whoever
// runs it), and keeps its mode; the folder it is made in must be writable by its mode too.
// Returns the number of files written; on failure throws std::runtime_error naming the cause and
// leaves nothing behind. Under StopSignals, a stop asked for meanwhile ends it the same way, with
// ExportStopped.
std::size_t exportFiles(const AssetTable& table, const std::string& dir);

// The private folders that exports to `dir` left beside it when they were killed outright.
std::vector<std::string> exportLeftovers(const std::string& dir);

// SIGINT, SIGTERM and SIGHUP held back while it lives, so that an export they ask to stop
// removes what it wrote first (the signal is then the caller's to raise again).
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  sigset_t set_{};
  sigset_t previous_{};
};

// An export ended by one of the stop signals.
class ExportStopped : public std::runtime_error {
 public:
  explicit ExportStopped(int signal);
  [[nodiscard]] int signal() const noexcept { return signal_; }

 private:
  int signal_;
};

// Throws ExportStopped when a stop signal is waiting.
void stopWhenAsked();

}  // namespace vrel::edition
