/*
 * Follows a request from its URL to the finished answer: requestedPath() turns the URL into a
 * decoded path, serve() looks that up in the fixture table or falls back, and contentTypeFor()
 * labels the bytes found. The UTF-8 tests come first because paths and HTML bodies both pass
 * through that repair. Expected bodies are read from the fixture files on disk, so the table is
 * checked against its source. The tests share the fixture tables and do not depend on each other's
 * order.
 */
#include "serve.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content_type.h"
#include "string_match.h"
#include "test_support.h"
#include "utf8.h"

namespace vrel {
namespace {

// There is no slash at the end; the slash that follows in a URL belongs to the path.
constexpr std::string_view kOrigin = "vrel://localhost";
// U+FFFD, the replacement character, as its three UTF-8 bytes. Repaired text holds it in place of
// invalid bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

// Leaves out the argument that says the client accepts Brotli, so bodies arrive decoded and can be
// compared with files on disk.
Response get(std::string_view url) { return serve(fixtureAssets(), url, kOrigin); }
// Copies the body, because the Response that body() looks into is gone when the statement ends.
std::string bodyOf(std::string_view url) { return std::string(get(url).body()); }
// index.html holds invalid bytes on purpose, so the raw file would not equal what is served.
std::string startPage() { return sanitizeUtf8(test::siteFile("index.html")); }

// ---- UTF-8 check -------------------------------------------------------------------------

TEST(Utf8, CheckWithoutCopyAgreesWithSanitising) {
  // Each bad or multi-byte sequence is tried at every offset around the eight-byte steps.
  const std::vector<std::string> pieces = {
      "",     "\xC3\xBC",     "\xE2\x82\xAC", "\xF0\x9F\x98\x80",  "\x80",
      "\xC3", "\xE2\x82",     "\xED\xA0\x80", "\xC0\xAF",          "\xF4\x90\x80\x80",
      "\xFF", "\xF0\x9F\x98", "\xE0\x9F\xBF", std::string(1, '\0')};
  for (const std::string& piece : pieces) {
    // Offset 7, for example, puts the two bytes of C3 BC at positions 7 and 8, on either side of
    // the first eight-byte border. The ASCII tail makes a cut-off sequence such as E2 82 end in
    // front of a letter and not at the end of the text.
    for (std::size_t offset = 0; offset < 18; ++offset) {
      const std::string text = std::string(offset, 'a') + piece + "tail of ascii text";
      // PrintToString() escapes NUL and unprintable bytes, which would garble the trace otherwise.
      SCOPED_TRACE(::testing::PrintToString(text));
      // Text is valid exactly when sanitising leaves it unchanged, so the two functions check each
      // other and no list of valid pieces is needed.
      EXPECT_EQ(isValidUtf8(text), sanitizeUtf8(text) == text);
    }
  }
}

TEST(Serve, AValidPageIsServedAsItIsStored) {
  const std::string stored = *fixtureAssets().get("/page.html");
  // If the page were not valid, it would be repaired on the way out and the next comparison would
  // fail for the wrong reason.
  ASSERT_TRUE(isValidUtf8(stored));
  EXPECT_EQ(bodyOf("vrel://localhost/page.html"), stored);
  EXPECT_FALSE(isValidUtf8(test::siteFile("index.html")));  // the sanitised case stays covered
}

// ---- From request URL to path --------------------------------------------------------------

struct PathCase {
  std::string url;
  // Without a leading slash, unlike the keys in missedKey.
  std::string path;
};

TEST(RequestedPath, FollowsTheDecodingSteps) {
  // The query and fragment go first, then one slash at the end: "a//" keeps "a/". Broken escapes
  // such as "%zz%4" stay as written. Decoded bytes that are not UTF-8 become replacement
  // characters: C0 AF gives two, the cut-off E2 82 gives one. A URL outside the origin, even one
  // differing just in case or port, yields "index.html".
  const std::vector<PathCase> cases = {
      {"vrel://localhost", "index.html"},
      {"vrel://localhost/", "index.html"},
      {"vrel://localhost/index.html", "index.html"},
      {"vrel://localhost/assets/images/01.jpg", "assets/images/01.jpg"},
      {"vrel://localhost/a/b/", "a/b"},
      {"vrel://localhost/a//", "a/"},
      {"vrel://localhost//", ""},  // an empty key: misses, then the chain answers the start page
      {"vrel://localhost/assets/auditors.pdf#view=FitH&toolbar=1", "assets/auditors.pdf"},
      {"vrel://localhost/x?y=1#z", "x"},
      {"vrel://localhost/x#y?z", "x"},
      {"vrel://localhost?only=query", "index.html"},
      {"vrel://localhost/#only-fragment", "index.html"},
      {"vrel://localhost/D-Ann%20Lee.jpg", "D-Ann Lee.jpg"},
      {"vrel://localhost/%C3%BCber",
       "\xC3\xBC"
       "ber"},
      {"vrel://localhost/a%2Fb", "a/b"},
      {"vrel://localhost/%2e%2e/%2E%2E/x", "../../x"},
      {"vrel://localhost/nul%00byte", std::string("nul\0byte", 8)},
      {"vrel://localhost/100%", "100%"},
      {"vrel://localhost/%zz%4", "%zz%4"},
      {"vrel://localhost/%FF", kReplacement},
      {"vrel://localhost/%C0%AF", kReplacement + kReplacement},  // overlong "/"
      {"vrel://localhost/%E2%82x", kReplacement + "x"},          // truncated sequence
      {"vrel://localhost/%ED%A0%80", kReplacement + kReplacement + kReplacement},  // surrogate
      {"vrel://localhost/%F4%90%80%80", kReplacement + kReplacement + kReplacement + kReplacement},
      {"", "index.html"},
      {"https://localhost/x.jpg", "index.html"},
      {"vrel://other/x.jpg", "index.html"},
      {"vrel://localhost.example/x.jpg", "index.html"},
      {"vrel://localhost:8080/x.jpg", "index.html"},
      {"VREL://LOCALHOST/x.jpg", "index.html"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(requestedPath(c.url, kOrigin), c.path);
  }
}

// ---- Serving files and the fallback chain -------------------------------------------------

struct ServeCase {
  std::string url;
  std::string file;  // fixture file expected as the body; "" for the start page
  std::string type;
  std::string missed;  // key noted as missed, or ""
};

TEST(Serve, AnswersFilesAndFallsBackToTheStartPage) {
  // A key is noted as missed whenever the exact name is absent, even if a fallback finds a file:
  // "/page" is answered with page.html and "/docs/" with docs/index.html, noted as "/docs" because
  // the last slash is already gone. Requests outside the origin miss nothing, since they become
  // the start page before the lookup.
  const std::vector<ServeCase> cases = {
      {"vrel://localhost", "", "text/html", ""},
      {"vrel://localhost/", "", "text/html", ""},
      {"vrel://localhost/index.html", "", "text/html", ""},
      {"vrel://localhost/dir%20with%20space/a%20b.txt", "dir with space/a b.txt", "text/plain", ""},
      {"vrel://localhost/picture.jpg?v=2#top", "picture.jpg", "image/jpeg", ""},
      {"vrel://localhost/doc.pdf#view=FitH&toolbar=1", "doc.pdf", "application/pdf", ""},
      {"vrel://localhost/image.png", "image.png", "image/png", ""},
      {"vrel://localhost/anim.gif", "anim.gif", "image/gif", ""},
      {"vrel://localhost/icon.svg", "icon.svg", "image/svg+xml", ""},  // no sniffing for .svg
      {"vrel://localhost/script.js", "script.js", "text/javascript", ""},
      {"vrel://localhost/data.json", "data.json", "application/json", ""},
      {"vrel://localhost/style.css", "style.css", "text/css", ""},
      {"vrel://localhost/notes.txt", "notes.txt", "text/plain", ""},
      {"vrel://localhost/looks-like-html.txt", "looks-like-html.txt", "text/html", ""},
      {"vrel://localhost/fake.js", "fake.js", "image/png", ""},  // signature beats extension
      {"vrel://localhost/file.unknownext", "file.unknownext", "text/html", ""},
      {"vrel://localhost/.hidden", ".hidden", "text/html", ""},
      {"vrel://localhost/%C3%BClaut.txt", "", "text/html", "/\xC3\xBClaut.txt"},
      {"vrel://localhost/%C3%BCmlaut.txt", "\xC3\xBCmlaut.txt", "text/plain", ""},
      {"vrel://localhost/page", "page.html", "text/html", "/page"},
      {"vrel://localhost/docs", "docs/index.html", "text/html", "/docs"},
      {"vrel://localhost/docs/", "docs/index.html", "text/html", "/docs"},
      {"vrel://localhost/missing.jpg", "", "text/html", "/missing.jpg"},
      // A fallback is labelled as what it is, even where the asked-for name is never sniffed.
      {"vrel://localhost/missing.svg", "", "text/html", "/missing.svg"},
      {"vrel://localhost/docs/icon.svg", "", "text/html", "/docs/icon.svg"},
      {"vrel://localhost/Picture.jpg", "", "text/html", "/Picture.jpg"},  // keys are case-sensitive
      {"vrel://localhost/corrupt.txt", "", "text/html", "/corrupt.txt"},  // bad stream = missing
      {"vrel://localhost/../index.html", "", "text/html", "/../index.html"},
      {"vrel://localhost/%2e%2e/%2e%2e/etc/passwd", "", "text/html", "/../../etc/passwd"},
      {"vrel://localhost/a%00.jpg", "", "text/html", std::string("/a\0.jpg", 7)},
      {"https://example.com/picture.jpg", "", "text/html", ""},
  };
  for (const ServeCase& c : cases) {
    SCOPED_TRACE(c.url);
    const Response response = get(c.url);
    // Falling back still counts as success; missedKey is what tells such an answer from a direct
    // hit.
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.header("Content-Type"), c.type);
    EXPECT_EQ(response.missedKey, c.missed);
    const std::string expected = c.file.empty() ? startPage() : test::siteFile(c.file);
    // HTML files are compared after repair, others byte for byte. The size test comes first
    // because size() - 5 would wrap around for an empty name and substr() would throw. For
    // "page.html" it is 9 - 5 = 4, and substr(4) gives ".html". The start page needs no repair
    // here, as startPage() has done it.
    EXPECT_EQ(response.body(), c.file.size() > 5 && c.file.substr(c.file.size() - 5) == ".html"
                                   ? sanitizeUtf8(expected)
                                   : expected);
  }
}

TEST(Serve, SendsExactlyTheTypeHeader) {
  // One path for each route: a file found directly, the start page and a fallback.
  for (const char* path : {"/notes.txt", "/", "/missing.svg"}) {
    const Response response =
        serve(fixtureAssets(), std::string("http://127.0.0.1:9") + path, "http://127.0.0.1:9");
    // ASSERT, because headers[0] is read next and must exist.
    ASSERT_EQ(response.headers.size(), 1U) << path;
    EXPECT_EQ(response.headers[0].first, "Content-Type") << path;
  }
}

TEST(Serve, StoredFilesAreLentAndBrotliStreamsPassOnlyToClientsThatAcceptThem) {
  struct EncodingCase {
    std::string key;
    bool acceptsBrotli;
    bool sentAsStream;  // the stored Brotli stream itself, "Content-Encoding: br"
    bool lent;          // a view into the table, no copy
  };
  // A text file is stored as a Brotli stream: a client that accepts br gets it as a view, others
  // need it decoded, which takes a copy. The picture can be lent to both, as its bytes lie in the
  // table as they are.
  const std::vector<EncodingCase> cases = {
      {"/notes.txt", true, true, true},
      {"/notes.txt", false, false, false},
      {"/script.js", true, true, true},
      {"/picture.jpg", true, false, true},
      {"/picture.jpg", false, false, true},
      {"/page.html", true, true, true},
      // A page with invalid UTF-8 is repaired, so it is decoded even for Brotli clients.
      {"/index.html", true, false, false},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.key + (c.acceptsBrotli ? " with br" : " without br"));
    const Response response =
        serve(fixtureAssets(), std::string(kOrigin) + c.key, kOrigin, c.acceptsBrotli);
    ASSERT_TRUE(response.ok());
    // The stored form under the key, before any decoding; the body is compared with it below.
    const std::string_view stream = *fixtureAssets().lookup(c.key);
    EXPECT_EQ(response.header("Content-Encoding"), c.sentAsStream ? "br" : "");
    // negotiable holds for the files whose form may depend on the client. It is set even for
    // index.html, which is sent decoded to a client that accepts Brotli.
    EXPECT_EQ(response.negotiable, !endsWith(c.key, ".jpg"));
    EXPECT_EQ(response.borrowedBody.has_value(), c.lent);
    if (c.lent) {
      // A copy would lie at another address, so comparing pointers proves the loan. The body need
      // not span the whole stored value, just lie within it.
      EXPECT_TRUE(response.body().data() >= stream.data() &&
                  response.body().data() + response.body().size() <= stream.data() + stream.size());
    }
    if (c.sentAsStream) {
      EXPECT_EQ(response.body(), stream);
    } else {
      // substr(1) removes the slash that keys have and fixture names lack: "/notes.txt" becomes
      // "notes.txt".
      const std::string file = test::siteFile(c.key.substr(1));
      EXPECT_EQ(response.body(), endsWith(c.key, ".html") ? sanitizeUtf8(file) : file);
    }
  }
}

TEST(Serve, HtmlBodiesAreSanitisedOtherBodiesAreByteExact) {
  const std::string raw = test::siteFile("index.html");
  const std::string served = bodyOf("vrel://localhost/");
  // Makes sure the fixture still holds the bad bytes; without them the checks below would pass
  // with no repair done.
  EXPECT_NE(raw.find("\xff\xfe"), std::string::npos);
  EXPECT_EQ(served.find('\xff'), std::string::npos);
  // Two bad bytes, FF and FE, become two replacement characters, one for each.
  EXPECT_NE(served.find("broken " + kReplacement + kReplacement + " byte"), std::string::npos);
  // The picture holds bytes that are not UTF-8 either; it must arrive untouched.
  EXPECT_EQ(bodyOf("vrel://localhost/picture.jpg"), test::siteFile("picture.jpg"));
}

TEST(Serve, FailsCleanlyWhenTheStartPageIsMissing) {
  // With no index.html in the table the fallback chain has nothing left, which gives a 404 without
  // body or headers.
  const Response missing = serve(noIndexAssets(), "vrel://localhost/nothing.jpg", kOrigin);
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(missing.body().empty());
  EXPECT_TRUE(missing.headers.empty());
  // A missing start page affects just the fallback: a file that is in the table is still served.
  const Response present = serve(noIndexAssets(), "vrel://localhost/other.txt", kOrigin);
  EXPECT_EQ(present.status, 200);
  EXPECT_EQ(present.body(), test::readBytes(test::fixturePath("no-index/other.txt")));
}

// ---- Hostile input ---------------------------------------------------------------------------

TEST(ServeHostile, AMegabyteUrlAnswersTheStartPage) {
  // The URL starts at 17 characters and grows by 12 a round, so the loop stops after 87,380 rounds
  // at 1,048,577. No key matches the decoded path, hence the start page.
  std::string url = "vrel://localhost/";
  while (url.size() < (1U << 20)) url += "%2e%2e/a%FF/";
  const Response response = get(url);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body(), startPage());
}

TEST(ServeHostile, EveryEncodedByteValueIsHandled) {
  for (int byte = 0; byte < 256; ++byte) {
    // Four characters hold the percent sign, two hex digits and the closing NUL: byte 10 becomes
    // "%0A".
    std::array<char, 4> encoded{};
    std::snprintf(encoded.data(), encoded.size(), "%%%02X", byte);
    // The "x" and "y" keep the tested byte in the middle, so a decoded slash gives "x/y" and is
    // not dropped as a slash at the end.
    const std::string url = std::string("vrel://localhost/x") + encoded.data() + "y";
    SCOPED_TRACE(url);
    const Response response = get(url);
    EXPECT_EQ(response.status, 200);
    // No fixture has such a name, so each value ends at the start page and its type.
    EXPECT_EQ(response.header("Content-Type"), "text/html");
    const std::string path = requestedPath(url, kOrigin);
    EXPECT_EQ(sanitizeUtf8(path), path);  // always valid UTF-8
  }
}

// ---- Content type rule ----------------------------------------------------------------------

using namespace std::string_literals;

struct TypeCase {
  std::string path;
  std::string body;
  std::string type;
};

TEST(ContentType, SignaturesFirstThenExtension) {
  // A known signature outranks the extension, except for .svg, which is not sniffed. If neither
  // decides, the type is text/html. RIFF alone is not enough: with WEBP after the four size bytes
  // it is an image, with WAVE it falls to the default. The .DS_Store literal is split because the
  // "B" after \x01 would be read as a further hex digit.
  const std::vector<TypeCase> cases = {
      {"a.jpg", "\xFF\xD8\xFF\xDB", "image/jpeg"},
      {"a.txt", "\xFF\xD8\xFF\xDB", "image/jpeg"},
      {"a.svg", "\xFF\xD8\xFF\xDB", "image/svg+xml"},
      {"a.bin", "%PDF-1.7", "application/pdf"},
      {"a.json", "  \n<!DOCTYPE html><html>", "text/html"},
      {"a.json", "<html>", "text/html"},
      {"a.json", "<HTML>", "text/html"},
      {"a.json", "<htmlx", "application/json"},  // a tag must end with a blank or ">"
      {"a.css", "<b>bold</b>", "text/html"},
      {"a.js", "<!-- old comment", "text/html"},
      // Bodies holding NUL bytes are std::string literals, so they keep their full length; the
      // names without an extension can only be answered by sniffing.
      {"a.webp", "RIFF\x10\x00\x00\x00WEBPVP8 "s, "image/webp"},
      {"picture", "RIFF\x10\x00\x00\x00WEBPVP8 "s, "image/webp"},
      {"picture", "RIFF\x10\x00\x00\x00WAVEfmt "s, "text/html"},
      {"sound", "OggS\x00\x02\x00\x00"s, "application/ogg"},
      {"notes", "OggSxyz"s, "text/html"},  // the signature includes its NUL byte
      {"a.woff2", "wOF2....", "font/woff2"},
      {"a.js", "const x = 1;", "text/javascript"},
      {"a.JS", "const x = 1;", "text/javascript"},
      {"a.txt", "\xEF\xBB\xBFtext with a byte order mark", "text/plain"},
      {"a.tar.gz", "", "application/gzip"},  // the last piece decides
      {"a.tar.old", "", "text/html"},
      {"no-extension", "plain", "text/html"},
      {"dir.d/file", "plain", "text/html"},
      {".DS_Store",
       "\x00\x00\x00\x01"
       "Bud1"s,
       "text/html"},
      {"a.svg", "<svg></svg>", "image/svg+xml"},
      {"a.png", "", "image/png"},
      {"a.pdf", "", "application/pdf"},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(contentTypeFor(c.path, c.body), c.type);
  }
}

}  // namespace
}  // namespace vrel
