// vrel-embed: turns a folder into the compiled-in asset table. Every regular file below the root,
// hidden ones included, becomes one Brotli stream under its "/"-rooted path; the keys are placed
// by a perfect hash. Writes NAME.bin (keys and streams), NAME.S (embeds the blob) and NAME.cpp
// (the index), plus a depfile naming every file and folder read, so that editing, adding or
// removing a file rebuilds the table. The same input always gives byte-identical output.
#include <iostream>
#include <vector>

#include "compression.h"
#include "embed_options.h"
#include "source_files.h"
#include "table_output.h"

namespace embed = vrel::embed;

int main(int argc, char** argv) {
  try {
    const embed::Options options = embed::parseOptions(argc, argv);
    std::vector<std::filesystem::path> folders;
    std::vector<embed::Entry> entries = embed::collect(options, folders);
    embed::inlinePages(options, entries, folders);
    embed::compressAll(entries, options);
    embed::writeOutputs(options, entries, folders);
  } catch (const embed::UsageError& e) {
    std::cerr << "vrel-embed: " << e.what() << "\n" << embed::kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "vrel-embed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
