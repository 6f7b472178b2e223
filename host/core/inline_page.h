// Ordered inlining of a folder's pages: every local style sheet link and classic script src of an
// HTML page is replaced by the file's text, in document order, so a page loads in one request.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vrel {

// Reads a file of the folder by its "/"-rooted key; throws when it cannot.
using ReadKey = std::function<std::string(const std::string& key)>;

struct Inlining {
  std::map<std::string, std::string> pages;  // key of each page that changed -> its inlined text
  std::set<std::string> dropped;  // inlined files that nothing left in the folder refers to
};

// Inlines the style sheets and scripts of every ".html" key among `keys`. Files named in
// `separate` stay separate files (their elements are left as they are). A file is dropped when it
// was inlined and no page or other text file of the folder still names its path. Throws when a
// page refers to a local file the folder lacks.
Inlining inlinePages(const std::vector<std::string>& keys, const std::set<std::string>& separate,
                     const ReadKey& read);

// The page `html` (at `pageKey`) with its local style sheets and classic scripts inlined;
// `inlined` receives the keys of the files put in.
std::string inlinePage(std::string_view html, std::string_view pageKey,
                       const std::set<std::string>& separate, const ReadKey& read,
                       std::set<std::string>& inlined);

}  // namespace vrel
