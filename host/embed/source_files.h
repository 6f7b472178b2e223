// The files of the folder that go into the table, each page with its style sheets and scripts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "embed_options.h"
#include "table_entry.h"

namespace vrel::embed {

// The whole contents of `file`; throws with the file's name when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// Every regular file below the root, sorted by key; `folders` receives every folder walked.
std::vector<Entry> collect(const Options& options, std::vector<std::filesystem::path>& folders);

// Puts each page's style sheets and scripts into it and leaves out the files nothing names any
// more. The files left out are still read, so they go with the folders into the depfile.
void inlinePages(const Options& options, std::vector<Entry>& entries,
                 std::vector<std::filesystem::path>& folders);

}  // namespace vrel::embed
