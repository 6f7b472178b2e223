// The server's standard error: access lines and notes, each written whole.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

namespace vrel::edition {

class ServerLog {
 public:
  // Writes `lines` to standard error whole, between access lines.
  void note(const std::string& lines);
  // One access line; `size` is the body's length, or "-" when the library sent the body.
  void access(const std::string& client, const std::string& method, const std::string& target,
              unsigned status, std::optional<std::size_t> size);

 private:
  std::mutex mutex_;
};

}  // namespace vrel::edition
