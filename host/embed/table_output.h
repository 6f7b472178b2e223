// Writes the table: the blob, the assembly that embeds it, the C++ index and the depfile.
#pragma once

#include <filesystem>
#include <vector>

#include "embed_options.h"
#include "table_entry.h"

namespace vrel::embed {

// Lays the entries out by their perfect hash and writes NAME.bin, NAME.S and NAME.cpp into the
// output folder, and the depfile naming `folders` and every entry's file when one is asked for.
void writeOutputs(const Options& options, const std::vector<Entry>& entries,
                  const std::vector<std::filesystem::path>& folders);

}  // namespace vrel::embed
