// Turns each file into its Brotli stream and records what the table knows of it.
#pragma once

#include <vector>

#include "embed_options.h"
#include "table_entry.h"

namespace vrel::embed {

// Compresses every entry (on `options.jobs` threads) and checks each stream through the reference
// decoder; throws the first failure.
void compressAll(std::vector<Entry>& entries, const Options& options);

}  // namespace vrel::embed
