#include "front_door.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vrel::edition {
namespace {

// Pictures and the PDF change only with a new release; a day in the browser's cache spares the
// network without keeping an old picture long.
constexpr std::string_view kCacheable = "public, max-age=86400";
constexpr std::string_view kHex = "0123456789ABCDEF";

bool startsWith(std::string_view s, std::string_view prefix) noexcept {
  return s.substr(0, prefix.size()) == prefix;
}

// Every byte but unreserved characters and "/" percent-encoded, so the key goes through serve()'s
// decoding unchanged.
std::string percentEncoded(std::string_view key) {
  std::string out;
  for (const char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

bool isNewOrEmptyFolder(const std::string& dir) {
  DIR* folder = opendir(dir.c_str());
  if (folder == nullptr) return errno == ENOENT;
  bool empty = true;
  while (const dirent* entry = readdir(folder)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      empty = false;
      break;
    }
  }
  closedir(folder);
  return empty;
}

// Creates `path` and its missing parents.
void makeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) {
      throw std::runtime_error("cannot create " + prefix + ": " + std::strerror(errno));
    }
    if (slash == std::string::npos) return;
  }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> frontDoorHeaders(const Response& response) {
  const std::string_view type = response.header("Content-Type");
  const bool cacheable = startsWith(type, "image/") || type == "application/pdf";
  return {{"X-Content-Type-Options", "nosniff"},
          {"Cache-Control", cacheable ? std::string(kCacheable) : "no-cache"}};
}

std::string escapedForLog(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::size_t exportFiles(const AssetTable& table, const std::string& dir) {
  if (dir.empty()) throw std::runtime_error("no folder given");
  if (!isNewOrEmptyFolder(dir)) throw std::runtime_error(dir + " exists and is not empty");
  const std::string root = dir.back() == '/' ? dir.substr(0, dir.size() - 1) : dir;
  makeFolders(root);
  constexpr std::string_view kOrigin = "http://export";
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    const std::string_view key = table.keyAt(slot);
    const Response response =
        vrel::serve(table, std::string(kOrigin) + percentEncoded(key), kOrigin);
    if (!response.ok() || response.missedKey == key) {
      throw std::runtime_error("cannot read " + std::string(key) + " from the asset table");
    }
    const std::string file = root + std::string(key);
    makeFolders(file.substr(0, file.rfind('/')));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << response.body;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file);
  }
  return table.size();
}

}  // namespace vrel::edition
