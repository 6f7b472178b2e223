#include "server_log.h"

#include <iostream>

#include "front_door.h"

namespace vrel::edition {

void ServerLog::note(const std::string& lines) {
  // Standard error is unbuffered: every piece put to it is a write of its own, so the lines are
  // made first and go out in one write.
  const std::lock_guard<std::mutex> lock(mutex_);
  std::cerr.write(lines.data(), static_cast<std::streamsize>(lines.size()));
}

void ServerLog::access(const std::string& client, const std::string& method,
                       const std::string& target, unsigned status,
                       std::optional<std::size_t> size) {
  note(client + " \"" + escapedForLog(method) + " " + escapedForLog(target) + "\" " +
       std::to_string(status) + " " + (size ? std::to_string(*size) : std::string("-")) + "\n");
}

}  // namespace vrel::edition
