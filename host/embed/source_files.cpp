// Gathers the folder's files and inlines its pages.
#include "source_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "inline_page.h"
#include "utf8.h"

namespace fs = std::filesystem;

namespace vrel::embed {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream buffer;
  // An empty file sets the fail state of buffer, not of in, and so gives an empty string.
  buffer << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return std::move(buffer).str();
}

std::vector<Entry> collect(const Options& options, std::vector<fs::path>& folders) {
  if (!fs::is_directory(options.root)) {
    throw std::runtime_error("not a folder: " + options.root.string());
  }
  std::vector<Entry> entries;
  folders.push_back(options.root);
  // The iterator does not enter linked folders by default, yet is_directory follows links, so such
  // a folder is listed without its contents.
  for (auto it = fs::recursive_directory_iterator(options.root); it != fs::end(it); ++it) {
    const fs::path& path = it->path();
    if (it->is_directory()) {
      folders.push_back(path);
      continue;
    }
    if (!it->is_regular_file()) continue;
    // With root "web", the file "web/css/a.css" gets the key "/css/a.css", with forward slashes on
    // every platform.
    const std::string relative = path.lexically_relative(options.root).generic_string();
    std::string key = "/" + relative;
    if (vrel::sanitizeUtf8(key) != key) {
      throw std::runtime_error("file name is not valid UTF-8: " + path.string());
    }
    entries.push_back(Entry{std::move(key), path, {}, std::nullopt, {}});
  }
  // Directory order is unspecified, so both lists are sorted to keep the output repeatable.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  std::sort(folders.begin(), folders.end());
  return entries;
}

void inlinePages(const Options& options, std::vector<Entry>& entries,
                 std::vector<fs::path>& folders) {
  std::vector<std::string> keys;
  keys.reserve(entries.size());
  for (const Entry& entry : entries) keys.push_back(entry.key);
  // substr(1) drops the leading slash; with it the key would count as an absolute path and replace
  // the root instead of extending it.
  const vrel::Inlining inlining = vrel::inlinePages(
      keys, options.separateKeys,
      [&options](const std::string& key) { return readFile(options.root / key.substr(1)); });
  for (Entry& entry : entries) {
    const auto page = inlining.pages.find(entry.key);
    // Only the text changes: the entry keeps its file, which the depfile still has to name.
    if (page != inlining.pages.end()) entry.text = page->second;
    if (inlining.dropped.count(entry.key) > 0) folders.push_back(entry.file);
  }
  // Erasing waits until the loop above has copied the paths of the dropped entries into folders.
  std::erase_if(entries,
                [&inlining](const Entry& entry) { return inlining.dropped.count(entry.key) > 0; });
}

}  // namespace vrel::embed
