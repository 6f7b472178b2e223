// The export of the web edition's file set to a folder, for a static web server.
#pragma once

#include <cstddef>
#include <string>

#include "asset_table.h"

namespace vrel::edition {

// Writes every file of `table` as the web edition serves it, and FILE.br (the stored Brotli stream
// a client that accepts it is sent) beside each compressed one, to the folder `dir`, which must
// be new or empty. Everything is written into a new private folder beside `dir` and moved into
// place in one step, so a reader sees no file or the whole set, and links planted in `dir` are
// never followed. Returns the number of files written; on failure throws std::runtime_error naming
// the cause and leaves nothing behind.
std::size_t exportFiles(const AssetTable& table, const std::string& dir);

}  // namespace vrel::edition
