// Ordered inlining at build time: the fixture folder as the embed tool stores it, and the report
// itself as it ships.
#include "inline_page.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "serve.h"
#include "test_support.h"

namespace vrel {
// Declared outside the unnamed namespace, since inside it the name would have internal linkage and
// could not refer to a definition elsewhere.
const AssetTable& reportAssets();

namespace {

// Gives the fixture's source text as it stands on disk, to compare with what ended up in the page.
std::string inlineFile(const std::string& relative) {
  return test::readBytes(test::fixturePath("inline/" + relative));
}

std::string servedPage(const AssetTable& table, const std::string& key) {
  const Response response = serve(table, "vrel://localhost" + key, "vrel://localhost");
  EXPECT_TRUE(response.ok()) << key;
  return std::string(response.body());
}

// ---- The fixture folder through the real embed tool --------------------------------------

TEST(InlinePage, PutsStyleSheetsAndScriptsInlineInDocumentOrder) {
  // Each marker is searched from the start of the page and its first hit must lie beyond the
  // previous marker's, so both a missing piece and a swapped pair fail. Inlined text and tags that
  // stay as references are mixed in one list, which pins their order relative to each other.
  const std::string page = servedPage(inlineAssets(), "/index.html");
  std::size_t last = 0;
  for (const char* marker :
       {"/* style a */", R"(rel="icon" href="icon.svg")", "<style media=\"print\">/* style b */",
        "js/commented.js", "// script first", "<script src=\"data.js\"></script>",
        "// script closing", "// script shared", "<script src=\"js/deferred.js\" defer></script>",
        "<script src=\"//cdn.invalid/remote.js\"></script>"}) {
    SCOPED_TRACE(marker);
    const std::size_t at = page.find(marker);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, last);
    last = at;
  }
  EXPECT_EQ(page.find("<link rel=\"stylesheet\""), std::string::npos);
  // A page in a subfolder gets the same style sheet, with its text right behind the opening tag.
  EXPECT_NE(servedPage(inlineAssets(), "/sub/page.html").find("<style>/* style a */"),
            std::string::npos);
}

TEST(InlinePage, AClosingTagInsideAScriptDoesNotEndItsElement) {
  // Each inlined script element must end exactly where its own text ends, as an HTML parser
  // sees it (the first "</script" after the opening tag, in any case).
  const std::string page = servedPage(inlineAssets(), "/index.html");
  const std::string source = inlineFile("js/closing.js");
  const std::size_t open = page.find("<script>// script closing");
  ASSERT_NE(open, std::string::npos);
  const std::size_t textStart = open + std::string("<script>").size();
  std::size_t end = std::string::npos;
  // Slides a window of eight characters, the length of "</script", over the page. The bound i + 8
  // <= size keeps every window full.
  for (std::size_t i = textStart; i + 8 <= page.size(); ++i) {
    std::string candidate = page.substr(i, 8);
    // The cast to unsigned char comes first because tolower is undefined for negative char values.
    for (char& c : candidate) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (candidate == "</script") {
      end = i;
      break;
    }
  }
  ASSERT_NE(end, std::string::npos);
  const std::string text = page.substr(textStart, end - textStart);
  // Each replacement adds one backslash, hence two bytes more than the source. Had the element
  // ended early, at the tag inside the string, the text would come out shorter.
  EXPECT_EQ(text.size(), source.size() + 2);  // two "</" became "<\/"
  // In a JavaScript string "<\/" means the same as "</", so the script's values do not change
  // while the HTML parser no longer sees a closing tag.
  EXPECT_NE(text.find("var CLOSING = \"<\\/script><p id=\\\"leak\\\">\";"), std::string::npos);
  EXPECT_NE(text.find("var UPPER = \"<\\/SCRIPT>\";"), std::string::npos);
  EXPECT_NE(text.find("ORDER.push(\"closing\");"), std::string::npos);
}

TEST(InlinePage, LeavesOutOnlyWhatNothingNamesAnyMore) {
  // True means the file is still in the table. The style sheets and scripts marked false survive
  // only as text inside the pages.
  const std::map<std::string, bool> embedded = {
      {"/css/a.css", false},     {"/css/b.css", false},      {"/js/first.js", false},
      {"/js/closing.js", false}, {"/js/shared.js", true},     // named in sw.js
      {"/js/deferred.js", true}, {"/js/commented.js", true},  // still named by the page
      {"/data.js", true},        {"/sw.js", true},           {"/icon.svg", true},
      {"/index.html", true},     {"/sub/page.html", true}};
  for (const auto& [key, expected] : embedded) {
    SCOPED_TRACE(key);
    EXPECT_EQ(inlineAssets().lookup(key).has_value(), expected);
  }
  // Eight is the number of true rows above, so a file that the map does not list would also be
  // noticed.
  EXPECT_EQ(inlineAssets().size(), 8U);
}

TEST(InlinePage, AMissingReferencedFileStopsTheBuild) {
  const std::map<std::string, std::string> files = {
      {"/index.html", R"(<link rel="stylesheet" href="css/gone.css">)"}};
  // For an unknown key, at() throws std::out_of_range, which is not a runtime_error, so the catch
  // below would not take it if it came through unchanged.
  const ReadKey read = [&files](const std::string& key) { return files.at(key); };
  try {
    inlinePages({"/index.html"}, {}, read);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    // The message names the page without its leading slash and the reference as the page writes
    // it.
    EXPECT_STREQ(e.what(), "index.html refers to css/gone.css, which is not in the folder");
  }
}

TEST(InlinePage, ReferencesOutsideTheFolderAreLeftAlone) {
  // Any read throws, so merely trying to load one of these references fails the test.
  const ReadKey read = [](const std::string& key) -> std::string {
    throw std::runtime_error("read " + key);
  };
  // The cases are a remote address, a path that climbs above the folder, a module script, an async
  // script, a link that is no style sheet, and a link tag that is only text inside a script. Each
  // must come back unchanged.
  for (const char* element :
       {"<script src=\"https://cdn.invalid/a.js\"></script>",
        "<script src=\"../../a.js\"></script>", R"(<script type="module" src="a.js"></script>)",
        "<script async src=\"a.js\"></script>", R"(<link rel="preload" href="a.css">)",
        R"(<script>var s = '<link rel="stylesheet" href="a.css">';</script>)"}) {
    SCOPED_TRACE(element);
    // A fresh set for each element, so that a key recorded for one cannot show up in the check of
    // another.
    std::set<std::string> inlined;
    EXPECT_EQ(inlinePage(element, "/index.html", {}, read, inlined), element);
    EXPECT_TRUE(inlined.empty());
  }
}

// ---- The report as it ships --------------------------------------------------------------

TEST(InlinePage, TheReportShipsOnePageAndItsTwoDataFiles) {
  const std::string page = servedPage(reportAssets(), "/index.html");
  EXPECT_EQ(page.find("<link rel=\"stylesheet\""), std::string::npos);
  EXPECT_EQ(page.find("<script src=\"js/"), std::string::npos);
  EXPECT_NE(page.find("<script src=\"stories-data.js\"></script>"), std::string::npos);
  EXPECT_NE(page.find("<script src=\"contents-data.js\"></script>"), std::string::npos);
  EXPECT_TRUE(reportAssets().lookup("/stories-data.js").has_value());
  EXPECT_TRUE(reportAssets().lookup("/contents-data.js").has_value());
  // Styles and scripts live inlined in the pages, but for the scripts the offline worker imports.
  std::set<std::string> scripts;
  // Walks the table by slot rather than by known names, so that an unexpected leftover is found
  // too.
  for (std::size_t slot = 0; slot < reportAssets().size(); ++slot) {
    const std::string_view key = reportAssets().keyAt(slot);
    SCOPED_TRACE(std::string(key));
    // On a key shorter than five characters substr just returns what there is, so the comparison
    // needs no length check.
    EXPECT_NE(key.substr(0, 5), "/css/");
    if (key.substr(0, 4) == "/js/") scripts.emplace(key);
  }
  // Comparing whole sets fails on a missing script as well as on an extra one. The parentheses
  // keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(scripts, (std::set<std::string>{"/js/picture-widths.js", "/js/pictures.js"}));
}

}  // namespace
}  // namespace vrel
