// One file of the table on its way from the folder to the generated sources.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vrel::embed {

// What the table records of each file beside its stream (see vrel::AssetInfo).
struct FileFacts {
  std::uint64_t size = 0;
  std::optional<std::size_t> blockStart;  // stored in one block: where its bytes start
  std::int32_t kind = -1;
  std::string_view storage = "kCompressed";
  bool validUtf8 = false;
  unsigned signature = 0;
};

struct Entry {
  std::string key;
  std::filesystem::path file;
  std::string data;                 // the Brotli stream
  std::optional<std::string> text;  // what to store instead of the file's contents (a page inlined)
  FileFacts facts;
};

}  // namespace vrel::embed
