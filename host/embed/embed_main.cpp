// vrel-embed: turns a folder into the compiled-in asset table. Every regular file below the root,
// hidden ones included, becomes one Brotli stream under its "/"-rooted path; the keys are placed
// by a perfect hash. Writes NAME.bin (keys and streams), NAME.S (embeds the blob) and NAME.cpp
// (the index), plus a depfile naming every file and folder read, so that editing, adding or
// removing a file rebuilds the table. The same input always gives byte-identical output.
#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "content_type.h"
#include "file_kind.h"
#include "inline_page.h"
#include "perfect_hash.h"
#include "stored_stream.h"
#include "utf8.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path root;
  std::string name;
  fs::path outDir;
  fs::path depfile;
  std::vector<std::string> rawKeys;    // stored uncompressed: a deliberately broken entry for tests
  std::set<std::string> separateKeys;  // scripts the pages keep loading as separate files
  unsigned jobs = 0;
};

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
  fs::path file;
  std::string data;                 // the Brotli stream
  std::optional<std::string> text;  // what to store instead of the file's contents (a page inlined)
  FileFacts facts;
};

// A command line the tool cannot run with: main prints it with the usage and exits 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::string_view kUsage =
    "usage: vrel-embed --root DIR --name IDENTIFIER --out-dir DIR [--depfile FILE]"
    " [--raw KEY]... [--separate KEY]... [--jobs N]\n";

// A whole number of at least 1, all of the text (no sign, blank or trailing characters).
unsigned parseJobs(const std::string& value) {
  unsigned jobs = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, jobs);
  if (error != std::errc() || stop != end || jobs == 0) {
    throw UsageError("--jobs needs a whole number of 1 or more, not \"" + value + "\"");
  }
  return jobs;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) throw UsageError("missing value for " + arg);
    const std::string value = argv[++i];
    if (arg == "--root") {
      options.root = value;
    } else if (arg == "--name") {
      options.name = value;
    } else if (arg == "--out-dir") {
      options.outDir = value;
    } else if (arg == "--depfile") {
      options.depfile = value;
    } else if (arg == "--raw") {
      options.rawKeys.push_back(value);
    } else if (arg == "--separate") {
      options.separateKeys.insert(value);
    } else if (arg == "--jobs") {
      options.jobs = parseJobs(value);
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
  if (options.root.empty() || options.name.empty() || options.outDir.empty()) {
    throw UsageError("--root, --name and --out-dir are required");
  }
  const bool identifier =
      std::all_of(options.name.begin(), options.name.end(),
                  [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }) &&
      !std::isdigit(static_cast<unsigned char>(options.name.front()));
  if (!identifier) throw UsageError("--name must be a C++ identifier");
  return options;
}

// How a file is stored: text compresses well and is worth the slowest, best setting; pictures,
// PDFs and fonts are already compressed, so they are stored as they are and decoding them is a
// copy; a file of unknown kind gets a middle setting.
constexpr int kStored = -1;
constexpr int kMiddleQuality = 5;

int qualityFor(const fs::path& file) {
  const auto kind = vrel::fileKindOf(file.filename().string());
  if (!kind) return kMiddleQuality;
  return kind->compressed ? kStored : BROTLI_MAX_QUALITY;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return std::move(buffer).str();
}

std::string compress(const std::string& input, int quality, const fs::path& file) {
  if (quality == kStored) return vrel::embed::storedBrotliStream(input);
  std::string out(BrotliEncoderMaxCompressedSize(input.size()) + 16, '\0');
  std::size_t size = out.size();
  const int ok =
      BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, input.size(),
                            reinterpret_cast<const std::uint8_t*>(input.data()), &size,
                            reinterpret_cast<std::uint8_t*>(out.data()));
  if (ok == BROTLI_FALSE) throw std::runtime_error("compression failed for " + file.string());
  out.resize(size);
  return out;
}

std::vector<Entry> collect(const Options& options, std::vector<fs::path>& folders) {
  if (!fs::is_directory(options.root)) {
    throw std::runtime_error("not a folder: " + options.root.string());
  }
  std::vector<Entry> entries;
  folders.push_back(options.root);
  for (auto it = fs::recursive_directory_iterator(options.root); it != fs::end(it); ++it) {
    const fs::path& path = it->path();
    if (it->is_directory()) {
      folders.push_back(path);
      continue;
    }
    if (!it->is_regular_file()) continue;
    const std::string relative = path.lexically_relative(options.root).generic_string();
    std::string key = "/" + relative;
    if (vrel::sanitizeUtf8(key) != key) {
      throw std::runtime_error("file name is not valid UTF-8: " + path.string());
    }
    entries.push_back(Entry{std::move(key), path, {}, std::nullopt, {}});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  std::sort(folders.begin(), folders.end());
  return entries;
}

void compressAll(std::vector<Entry>& entries, const Options& options) {
  const unsigned jobs =
      options.jobs > 0 ? options.jobs : std::max(1U, std::thread::hardware_concurrency());
  // Largest files first so the workers finish together.
  std::vector<std::size_t> order(entries.size());
  std::vector<std::uintmax_t> sizes(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    order[i] = i;
    std::error_code error;
    sizes[i] = fs::file_size(entries[i].file, error);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });

  std::atomic<std::size_t> next{0};
  std::vector<std::string> errors(entries.size());
  auto work = [&] {
    for (std::size_t n = next++; n < order.size(); n = next++) {
      Entry& entry = entries[order[n]];
      try {
        const std::string input = entry.text ? *entry.text : readFile(entry.file);
        const bool raw = std::find(options.rawKeys.begin(), options.rawKeys.end(), entry.key) !=
                         options.rawKeys.end();
        FileFacts& facts = entry.facts;
        facts.size = input.size();
        if (const auto kind = vrel::fileKindIndexOf(entry.file.filename().string())) {
          facts.kind = static_cast<std::int32_t>(*kind);
        }
        facts.validUtf8 = vrel::isValidUtf8(input);
        facts.signature = vrel::bodySignature(input);
        if (raw) {
          entry.data = input;
          facts.storage = "kUnchecked";
          continue;
        }
        const int quality = qualityFor(entry.file);
        entry.data = compress(input, quality, entry.file);
        if (quality == kStored) {
          facts.storage = "kStored";
          facts.blockStart = vrel::embed::storedBlockStart(input.size());
          if (facts.blockStart &&
              std::string_view(entry.data).substr(*facts.blockStart, input.size()) != input) {
            throw std::runtime_error("stored block misplaced for " + entry.file.string());
          }
        }
        // Every stream must give the file back through the reference decoder.
        std::string check(input.size(), '\0');
        std::size_t checkSize = check.size();
        if (BrotliDecoderDecompress(entry.data.size(),
                                    reinterpret_cast<const std::uint8_t*>(entry.data.data()),
                                    &checkSize, reinterpret_cast<std::uint8_t*>(check.data())) !=
                BROTLI_DECODER_RESULT_SUCCESS ||
            checkSize != input.size() || check != input) {
          throw std::runtime_error("compression failed for " + entry.file.string());
        }
      } catch (const std::exception& e) {
        errors[order[n]] = e.what();
      }
    }
  };
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < jobs; ++i) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  for (const std::string& error : errors) {
    if (!error.empty()) throw std::runtime_error(error);
  }
}

// Puts each page's style sheets and scripts into it and leaves out the files nothing names any
// more. The files left out are still read, so they go with the folders into the depfile.
void inlinePages(const Options& options, std::vector<Entry>& entries,
                 std::vector<fs::path>& folders) {
  std::vector<std::string> keys;
  keys.reserve(entries.size());
  for (const Entry& entry : entries) keys.push_back(entry.key);
  const vrel::Inlining inlining = vrel::inlinePages(
      keys, options.separateKeys,
      [&options](const std::string& key) { return readFile(options.root / key.substr(1)); });
  for (Entry& entry : entries) {
    const auto page = inlining.pages.find(entry.key);
    if (page != inlining.pages.end()) entry.text = page->second;
    if (inlining.dropped.count(entry.key) > 0) folders.push_back(entry.file);
  }
  std::erase_if(entries,
                [&inlining](const Entry& entry) { return inlining.dropped.count(entry.key) > 0; });
}

void writeFile(const fs::path& file, const std::string& contents) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << contents;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

template <typename T>
std::string arrayLiteral(const std::vector<T>& values) {
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    out << (i % 8 == 0 ? "\n    " : " ") << values[i] << "U,";
  }
  if (values.empty()) out << "0U";
  return out.str();
}

std::string infoLiteral(const std::vector<std::string>& infos) {
  std::ostringstream out;
  for (const std::string& info : infos) out << "\n    " << info << ",";
  if (infos.empty())
    out << "{0ULL, vrel::kNoStoredView, -1, vrel::AssetStorage::kUnchecked, false, 0U}";
  return out.str();
}

std::string depfileEscape(const std::string& path) {
  std::string out;
  for (const char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

// The table in slot order: the perfect hash, then one blob holding every key followed by every
// stream, with each slot's offsets and lengths into it.
struct TableLayout {
  vrel::embed::PerfectHash hash;
  std::string blob;
  std::vector<std::uint32_t> keyOffsets;
  std::vector<std::uint32_t> keyLengths;
  std::vector<std::uint64_t> dataOffsets;
  std::vector<std::uint64_t> dataLengths;
  std::vector<std::string> infos;  // per slot: the AssetInfo initialiser
};

TableLayout layOutTable(const std::vector<Entry>& entries) {
  std::vector<std::string> keys;
  keys.reserve(entries.size());
  for (const Entry& entry : entries) keys.push_back(entry.key);
  TableLayout table;
  table.hash = vrel::embed::buildPerfectHash(keys);

  const std::size_t count = entries.size();
  std::vector<std::size_t> entryAt(count);
  for (std::size_t i = 0; i < count; ++i) entryAt[table.hash.slotOfKey[i]] = i;
  table.keyOffsets.resize(count);
  table.keyLengths.resize(count);
  table.dataOffsets.resize(count);
  table.dataLengths.resize(count);
  for (std::size_t slot = 0; slot < count; ++slot) {
    const Entry& entry = entries[entryAt[slot]];
    table.keyOffsets[slot] = static_cast<std::uint32_t>(table.blob.size());
    table.keyLengths[slot] = static_cast<std::uint32_t>(entry.key.size());
    table.blob += entry.key;
  }
  for (std::size_t slot = 0; slot < count; ++slot) {
    const Entry& entry = entries[entryAt[slot]];
    table.dataOffsets[slot] = table.blob.size();
    table.dataLengths[slot] = entry.data.size();
    const FileFacts& facts = entry.facts;
    std::ostringstream info;
    info << "{" << facts.size << "ULL, "
         << (facts.blockStart ? std::to_string(table.blob.size() + *facts.blockStart) + "ULL"
                              : std::string("vrel::kNoStoredView"))
         << ", " << facts.kind << ", vrel::AssetStorage::" << facts.storage << ", "
         << (facts.validUtf8 ? "true" : "false") << ", " << facts.signature << "U}";
    table.infos.push_back(info.str());
    table.blob += entry.data;
  }
  return table;
}

// The assembly that embeds the blob file under `symbol`, 64-byte aligned and NUL-terminated.
std::string assemblySource(const std::string& name, const std::string& symbol,
                           const fs::path& binFile) {
  std::ostringstream s;
  s << "/* Generated by vrel-embed: the asset blob of " << name << ". */\n"
    << "#if defined(__APPLE__)\n"
    << "  .const_data\n  .globl _" << symbol << "\n  .p2align 6\n_" << symbol << ":\n"
    << "#else\n"
    << "  .section .rodata\n  .globl " << symbol << "\n  .type " << symbol << ", @object\n"
    << "  .balign 64\n"
    << symbol << ":\n"
    << "#endif\n"
    << "  .incbin \"" << binFile.generic_string() << "\"\n  .byte 0\n"
    << "#if defined(__linux__) && defined(__ELF__)\n"
    << "  .section .note.GNU-stack,\"\",@progbits\n"
    << "#endif\n";
  return s.str();
}

// The C++ index over the blob: the arrays of the layout and the function `name`() returning the
// table.
std::string indexSource(const std::string& name, const std::string& symbol,
                        const TableLayout& table) {
  std::ostringstream c;
  c << "// Generated by vrel-embed from the front end's folder: do not edit.\n"
    << "#include \"asset_table.h\"\n\n"
    << "extern \"C\" const unsigned char " << symbol << "[];\n\n"
    << "namespace {\n\n"
    << "constexpr std::uint32_t kDisplacements[] = {" << arrayLiteral(table.hash.displacements)
    << "\n};\n"
    << "constexpr std::uint32_t kKeyOffsets[] = {" << arrayLiteral(table.keyOffsets) << "\n};\n"
    << "constexpr std::uint32_t kKeyLengths[] = {" << arrayLiteral(table.keyLengths) << "\n};\n"
    << "constexpr std::uint64_t kDataOffsets[] = {" << arrayLiteral(table.dataOffsets) << "\n};\n"
    << "constexpr std::uint64_t kDataLengths[] = {" << arrayLiteral(table.dataLengths) << "\n};\n"
    << "constexpr vrel::AssetInfo kInfos[] = {" << infoLiteral(table.infos) << "\n};\n\n"
    << "const vrel::AssetTableData kData{\n"
    << "    " << table.hash.seed << "ULL,\n"
    << "    " << table.keyOffsets.size() << "U,\n"
    << "    " << table.hash.displacements.size() << "U,\n"
    << "    kDisplacements,\n    kKeyOffsets,\n    kKeyLengths,\n"
    << "    reinterpret_cast<const char*>(" << symbol << "),\n"
    << "    kDataOffsets,\n    kDataLengths,\n    " << symbol << ",\n    kInfos,\n};\n\n"
    << "const vrel::AssetTable kTable(kData);\n\n"
    << "}  // namespace\n\n"
    << "namespace vrel {\nconst AssetTable& " << name << "() { return kTable; }\n"
    << "}  // namespace vrel\n";
  return c.str();
}

// A make rule: the index source depends on every folder and file that was read.
std::string depfileRule(const fs::path& cppFile, const std::vector<fs::path>& folders,
                        const std::vector<Entry>& entries) {
  std::ostringstream d;
  d << depfileEscape(fs::absolute(cppFile).generic_string()) << ":";
  for (const fs::path& folder : folders) {
    d << " \\\n  " << depfileEscape(fs::absolute(folder).generic_string());
  }
  for (const Entry& entry : entries) {
    d << " \\\n  " << depfileEscape(fs::absolute(entry.file).generic_string());
  }
  d << "\n";
  return d.str();
}

void writeOutputs(const Options& options, const std::vector<Entry>& entries,
                  const std::vector<fs::path>& folders) {
  const TableLayout table = layOutTable(entries);
  fs::create_directories(options.outDir);
  const fs::path binFile = fs::absolute(options.outDir / (options.name + ".bin"));
  const fs::path cppFile = options.outDir / (options.name + ".cpp");
  const std::string symbol = "vrel_asset_blob_" + options.name;
  writeFile(binFile, table.blob);
  writeFile(options.outDir / (options.name + ".S"), assemblySource(options.name, symbol, binFile));
  writeFile(cppFile, indexSource(options.name, symbol, table));
  if (!options.depfile.empty()) writeFile(options.depfile, depfileRule(cppFile, folders, entries));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parseOptions(argc, argv);
    std::vector<fs::path> folders;
    std::vector<Entry> entries = collect(options, folders);
    inlinePages(options, entries, folders);
    compressAll(entries, options);
    writeOutputs(options, entries, folders);
  } catch (const UsageError& e) {
    std::cerr << "vrel-embed: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "vrel-embed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
