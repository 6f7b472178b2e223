/*
 * Puts the local stylesheets and classic scripts that HTML pages refer to into the pages
 * themselves, then works out which of those files need no copy of their own. inlinePages runs
 * inlinePage on each page; that walks the markup with a small start-tag parser, and localKey turns
 * references into keys for the caller's read callback. The pages add to one shared set of inlined
 * files, so the search for files that can be dropped has to wait until the last page is done.
 */
#include "inline_page.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <utility>

#include "file_kind.h"
#include "string_match.h"

#include "utf8.h"

namespace vrel {
namespace {

// One parsed start tag. Attribute values are the raw text of the page, with character references
// left undecoded.
struct Tag {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // names lower-cased
  std::size_t end = 0;                                          // just past the closing ">"

  // The first of several attributes with the same name wins. An attribute without a value gives an
  // empty string, not nothing, so a bare "async" is still seen as present.
  [[nodiscard]] std::optional<std::string> attribute(std::string_view wanted) const {
    for (const auto& [attributeName, value] : attributes) {
      if (attributeName == wanted) return value;
    }
    return std::nullopt;
  }
};

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The start tag at `at` ("<name ...>"), or nothing when `at` does not open one.
std::optional<Tag> parseStartTag(std::string_view html, std::size_t at) {
  std::size_t i = at + 1;
  Tag tag;
  while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i]))) {
    tag.name += lower(html[i++]);
  }
  // Closing tags and the doctype leave the name empty, and a custom element such as my-el stops at
  // the hyphen; the caller then copies them as plain text.
  if (tag.name.empty() || i >= html.size() ||
      !(isSpace(html[i]) || html[i] == '>' || html[i] == '/')) {
    return std::nullopt;
  }
  while (i < html.size()) {
    while (i < html.size() && (isSpace(html[i]) || html[i] == '/')) ++i;
    if (i >= html.size()) break;
    if (html[i] == '>') {
      tag.end = i + 1;
      return tag;
    }
    std::string name;
    while (i < html.size() && !isSpace(html[i]) && html[i] != '=' && html[i] != '>' &&
           html[i] != '/') {
      name += lower(html[i++]);
    }
    std::string value;
    while (i < html.size() && isSpace(html[i])) ++i;
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && isSpace(html[i])) ++i;
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        const char quote = html[i++];
        const std::size_t close = html.find(quote, i);
        // An unclosed quote makes the whole tag unreadable; no partial tag is returned.
        if (close == std::string_view::npos) return std::nullopt;
        value = html.substr(i, close - i);
        i = close + 1;
      } else {
        while (i < html.size() && !isSpace(html[i]) && html[i] != '>') value += html[i++];
      }
    }
    tag.attributes.emplace_back(std::move(name), std::move(value));
  }
  return std::nullopt;
}

// The key of a page's reference to a file of the same folder, or nothing when it points elsewhere
// (another scheme or host, or above the folder's root).
std::optional<std::string> localKey(std::string_view pageKey, std::string_view reference) {
  // The query and fragment go first, so that a colon in them is not taken for a scheme:
  // "a.js?t=1:2" is still the local "a.js".
  reference = reference.substr(0, reference.find_first_of("?#"));
  // A colon before the first slash marks a scheme, as in "data:x"; in "img/a:b.png" it comes later
  // and belongs to the file name.
  const std::size_t colon = reference.find(':');
  if (reference.empty() || reference.substr(0, 2) == "//" ||
      (colon != std::string_view::npos && colon < reference.find('/'))) {
    return std::nullopt;
  }
  std::string path =
      reference.front() == '/'
          ? std::string(reference)
          : std::string(pageKey.substr(0, pageKey.rfind('/') + 1)) + std::string(reference);
  // Decoding comes before the split, so that an encoded ".." or slash is resolved like a plain
  // one.
  path = percentDecodeBytes(path);
  std::vector<std::string> parts;
  // Starts after the leading slash. From page "/a/b.html", "../c.js" becomes "/a/../c.js": "a" is
  // pushed, ".." removes it, and the key is "/c.js".
  std::size_t start = 1;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(start, slash - start);
    if (part == "..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string key;
  for (const std::string& part : parts) {
    key += '/';
    key += part;
  }
  return key;
}

// `text` made safe inside a `<tag>` element: "</tag" would close it early, so it becomes "<\/tag",
// which means the same inside a script's strings and regular expressions and inside CSS.
std::string escapedFor(std::string_view tag, std::string_view text) {
  const std::string closing = "</" + std::string(tag);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (std::size_t hit = findNoCase(text, closing, 0); hit != std::string_view::npos;
       hit = findNoCase(text, closing, pos)) {
    out.append(text.substr(pos, hit - pos));
    out += "<\\/";
    // Skips only the "</" just replaced; the tag name is copied by the next append and keeps its
    // case.
    pos = hit + 2;
  }
  out.append(text.substr(pos));
  return out;
}

// rel is a list of words parted by white space, so each is compared whole: "alternate stylesheet"
// matches, "stylesheets" does not.
bool isStylesheetLink(const Tag& tag) {
  const std::string rel = lowered(tag.attribute("rel").value_or(""));
  std::size_t pos = 0;
  while (pos < rel.size()) {
    while (pos < rel.size() && isSpace(rel[pos])) ++pos;
    std::size_t end = pos;
    while (end < rel.size() && !isSpace(rel[end])) ++end;
    if (rel.substr(pos, end - pos) == "stylesheet") return true;
    pos = end;
  }
  return false;
}

// A script that runs in document order: no async, defer or module.
bool isClassicScript(const Tag& tag) {
  // A missing type reads as empty and counts as classic. "module" is turned down below, as is any
  // other type, since such an element may hold data.
  const std::string type = lowered(tag.attribute("type").value_or(""));
  return !tag.attribute("async") && !tag.attribute("defer") &&
         (type.empty() || type == "text/javascript" || type == "application/javascript");
}

// Writes the kept attributes in the order of the original tag, each with a leading space, so the
// result can follow the element name directly.
std::string elementAttributes(const Tag& tag, std::initializer_list<std::string_view> kept) {
  std::string out;
  for (const auto& [name, value] : tag.attributes) {
    if (std::find(kept.begin(), kept.end(), name) != kept.end()) {
      out.append(" ").append(name).append("=\"").append(value).append("\"");
    }
  }
  return out;
}

bool isTextFile(std::string_view key) {
  const auto kind = fileKindOf(key);
  return kind && kind->text;
}

// The test for pages to rewrite is narrower than isTextFile: a ".htm" file is searched for names
// but never rewritten.
bool isPage(std::string_view key) {
  const std::string lower = lowered(key);
  return lower.size() > 5 && lower.compare(lower.size() - 5, 5, ".html") == 0;
}

}  // namespace

// Throughout the loop `out` holds the rewritten form of everything before `pos`. `inlined` is only
// added to, so one set can collect over several pages. What `read` throws passes through to the
// caller.
std::string inlinePage(std::string_view html, std::string_view pageKey,
                       const std::set<std::string>& separate, const ReadKey& read,
                       std::set<std::string>& inlined) {
  std::string out;
  out.reserve(html.size());
  std::size_t pos = 0;
  while (pos < html.size()) {
    const std::size_t open = html.find('<', pos);
    if (open == std::string_view::npos) break;
    out.append(html.substr(pos, open - pos));
    pos = open;
    if (html.substr(open, 4) == "<!--") {  // a comment is copied as it stands
      const std::size_t close = html.find("-->", open + 4);
      // An unclosed comment runs to the end of the page. References inside comments are never
      // followed.
      pos = close == std::string_view::npos ? html.size() : close + 3;
      out.append(html.substr(open, pos - open));
      continue;
    }
    const std::optional<Tag> tag = parseStartTag(html, open);
    if (!tag) {
      // Copies just the "<" and moves on by one, which keeps the loop advancing; the rest is
      // scanned as ordinary text.
      out += html[pos++];
      continue;
    }
    const std::optional<std::string> href = tag->attribute(tag->name == "link" ? "href" : "src");
    std::optional<std::string> key = href ? localKey(pageKey, *href) : std::nullopt;
    // Without a key the element falls through to the branches that copy it unchanged, so files in
    // `separate` stay linked.
    if (key && separate.count(*key) > 0) key.reset();

    if (tag->name == "link" && key && isStylesheetLink(*tag)) {
      // media is carried over because it limits where the rules apply; rel and href have no
      // meaning on a style element.
      out += "<style" + elementAttributes(*tag, {"media"}) + ">" + escapedFor("style", read(*key)) +
             "</style>";
      inlined.insert(*key);
      pos = tag->end;
    } else if (tag->name == "script" || tag->name == "style") {
      // The element's text is not markup: copy it whole, or replace it when it is an inlinable
      // script (whose element is empty).
      const std::size_t close = findNoCase(html, "</" + tag->name, tag->end);
      // An element that is never closed takes the rest of the page with it.
      const std::size_t closeEnd =
          close == std::string_view::npos ? html.size() : html.find('>', close);
      const std::size_t end = closeEnd == std::string_view::npos ? html.size() : closeEnd + 1;
      if (tag->name == "script" && key && isClassicScript(*tag)) {
        // src has to go, since a browser ignores the text of a script that has one.
        out += "<script" + elementAttributes(*tag, {"id", "type"}) + ">" +
               escapedFor("script", read(*key)) + "</script>";
        inlined.insert(*key);
      } else {
        out.append(html.substr(open, end - open));
      }
      pos = end;
    } else {
      out.append(html.substr(open, tag->end - open));
      pos = tag->end;
    }
  }
  if (pos < html.size()) out.append(html.substr(pos));
  return out;
}

Inlining inlinePages(const std::vector<std::string>& keys, const std::set<std::string>& separate,
                     const ReadKey& read) {
  const std::set<std::string> present(keys.begin(), keys.end());
  Inlining result;
  std::set<std::string> inlined;
  for (const std::string& key : keys) {
    if (!isPage(key)) continue;
    const ReadKey readReferenced = [&](const std::string& referenced) {
      // A page that names a local stylesheet or classic script absent from `keys` ends the whole
      // run with an exception, not with a broken page. Files in `separate` are not checked, as
      // they are never read here.
      if (present.count(referenced) == 0) {
        throw std::runtime_error(key.substr(1) + " refers to " + referenced.substr(1) +
                                 ", which is not in the folder");
      }
      return read(referenced);
    };
    const std::string page = read(key);
    std::string text = inlinePage(page, key, separate, readReferenced, inlined);
    // Only pages that changed are returned; for the others the caller's own copy still holds.
    if (text != page) result.pages.emplace(key, std::move(text));
  }

  // An inlined file stays embedded while any page or other text file still names its path (a
  // page that loads it another way, a worker's cache list). Pages are searched without the text
  // put into them, and inlined files not at all: their comments may name each other.
  std::vector<std::string> texts;
  // Stands in for the real reader in the second pass: the inlined elements come out empty, so
  // neither the reference nor the file's own text can count as a mention.
  const ReadKey nothing = [](const std::string&) { return std::string(); };
  for (const std::string& key : keys) {
    if (!isTextFile(key) || inlined.count(key) > 0) continue;
    // The repeated run reports the same keys again; they are thrown away so that `inlined` stays
    // as the first pass left it.
    std::set<std::string> ignored;
    texts.push_back(result.pages.count(key) > 0
                        ? inlinePage(read(key), key, separate, nothing, ignored)
                        : read(key));
  }
  for (const std::string& key : inlined) {
    // The name is searched without its leading slash, since pages mostly refer to files by
    // relative path.
    const std::string path = key.substr(1);
    const bool named = std::any_of(texts.begin(), texts.end(), [&path](const std::string& text) {
      // A plain substring test: "a.js" also counts as named by "data.js". Such a chance match only
      // keeps a file that could have been dropped.
      return text.find(path) != std::string::npos;
    });
    if (!named) result.dropped.insert(key);
  }
  return result;
}

}  // namespace vrel
