/*
 * Checks that embedded files come back byte for byte, that broken or wrongly sized Brotli streams
 * are refused, and that the perfect hash gives each key a slot of its own. The table tests take
 * the fixture folder on disk as the truth and compare the built table with it, leaving out
 * /corrupt.txt where contents are compared, because its stream does not decode. The stream and
 * hash tests make their own input, with fixed seeds where it is random, so a failure can be
 * repeated. Brotli's own decoder serves as the reference for the stored streams.
 */
#include "asset_table.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <brotli/decode.h>

#include "brotli_stream.h"
#include "content_type.h"
#include "file_kind.h"
#include "perfect_hash.h"
#include "stored_stream.h"
#include "test_support.h"
#include "utf8.h"

namespace vrel {
namespace {

namespace fs = std::filesystem;

// Builds the expected keys from the files on disk, as "/" and the path below the root with forward
// slashes. The order is whatever the directory walk gives, so callers must not depend on it.
std::vector<std::string> fixtureKeys() {
  std::vector<std::string> keys;
  const fs::path root = test::fixturePath("site");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      // Appended rather than "/" + path, on which GCC 12 at -O3 warns falsely (-Wrestrict).
      std::string key = "/";
      key += entry.path().lexically_relative(root).generic_string();
      keys.push_back(std::move(key));
    }
  }
  return keys;
}

std::string compress(const std::string& input, int quality) {
  std::string out(BrotliEncoderMaxCompressedSize(input.size()) + 16, '\0');
  // Goes in as the room available and comes back as the bytes written, to which the string is then
  // cut.
  std::size_t size = out.size();
  BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, input.size(),
                        reinterpret_cast<const std::uint8_t*>(input.data()), &size,
                        reinterpret_cast<std::uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

// ---- The fixture table built by the embed tool ---------------------------------------------

TEST(AssetTable, HoldsEveryFixtureFileByteForByte) {
  const std::vector<std::string> keys = fixtureKeys();
  // Equal counts, together with a successful lookup of each key, rule out both missing and extra
  // entries.
  EXPECT_EQ(fixtureAssets().size(), keys.size());
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(fixtureAssets().lookup(key).has_value());
    // The entry must exist, which the lookup above has shown, but its contents cannot be compared.
    if (key == "/corrupt.txt") continue;
    const auto body = fixtureAssets().get(key);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(*body, test::siteFile(key.substr(1)));
  }
}

TEST(AssetTable, LookupNeedsTheExactKey) {
  // A perfect hash gives a slot even to strings it was not built from, so a lookup has to compare
  // the key itself. Each of these is a near miss: a changed case, a space at the end, a missing or
  // doubled slash, or a folder's name.
  for (const char* key : {"/index.htm", "/index.html ", "/Index.html", "index.html", "//index.html",
                          "", "/", "/dir with space", "/docs/"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(fixtureAssets().lookup(key).has_value());
  }
  // "/index.html" has 11 characters, so a length of 12 takes in the NUL. Code that treated the key
  // as a C string would stop before it and wrongly match.
  EXPECT_FALSE(fixtureAssets().lookup(std::string_view("/index.html\0", 12)).has_value());
  EXPECT_TRUE(fixtureAssets().lookup("/dir with space/a b.txt").has_value());
}

TEST(AssetTable, AlreadyCompressedKindsAreStoredAsTheyAre) {
  // Pictures and PDFs become stored streams (decoding is a copy); text and unknown kinds go
  // through the encoder.
  for (const char* file : {"picture.jpg", "image.png", "anim.gif", "doc.pdf"}) {
    SCOPED_TRACE(file);
    // Rebuilding the stored stream from the file on disk and finding it equal shows that the
    // encoder did not touch it.
    EXPECT_EQ(fixtureAssets().lookup(std::string("/") + file),
              embed::storedBrotliStream(test::siteFile(file)));
  }
  for (const char* file : {"index.html", "style.css", "script.js", "file.unknownext"}) {
    SCOPED_TRACE(file);
    // A difference shows only that these were not stored as they are; their contents are compared
    // in the byte-for-byte test.
    EXPECT_NE(fixtureAssets().lookup(std::string("/") + file),
              embed::storedBrotliStream(test::siteFile(file)));
  }
}

TEST(AssetTable, RecordsEachFilesFactsAndViewsStoredFilesInPlace) {
  for (const std::string& key : fixtureKeys()) {
    SCOPED_TRACE(key);
    if (key == "/corrupt.txt") continue;
    const std::string file = test::siteFile(key.substr(1));
    const auto info = fixtureAssets().info(key);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->size, file.size());
    const auto kind = fileKindIndexOf(key);
    // A file of a kind that is not known is recorded as -1.
    EXPECT_EQ(info->kind, kind ? static_cast<std::int32_t>(*kind) : -1);
    EXPECT_EQ(info->validUtf8, isValidUtf8(file));
    EXPECT_EQ(info->signature, bodySignature(file));
    // The kind's compressed flag says that such files are already compressed, and those are the
    // ones stored without encoding. An unknown kind goes through the encoder.
    const bool stored = kind && fileKindAt(*kind).compressed;
    EXPECT_EQ(info->storage, stored ? AssetStorage::kStored : AssetStorage::kCompressed);
    const auto view = fixtureAssets().storedView(key);
    // An empty file has no bytes to point at, so it has no view even when its kind is stored.
    EXPECT_EQ(view.has_value(), stored && !file.empty());
    if (view) {
      EXPECT_EQ(*view, file);
      // A view into the table's own stream, not a copy.
      const std::string_view stream = *fixtureAssets().lookup(key);
      // The start must lie strictly after the stream's first byte, because a block header comes
      // before the data. The end may touch the stream's end but not pass it.
      EXPECT_TRUE(view->data() > stream.data() &&
                  view->data() + view->size() <= stream.data() + stream.size());
    }
  }
  // A stream that does not decode gets a third state, neither stored nor compressed.
  EXPECT_EQ(fixtureAssets().info("/corrupt.txt")->storage, AssetStorage::kUnchecked);
  EXPECT_FALSE(fixtureAssets().info("/missing.txt"));
}

TEST(AssetTable, ACorruptStreamCountsAsMissing) {
  // lookup() hands out the stream as it is and so still succeeds, while get() has to decode it and
  // finds nothing usable.
  EXPECT_TRUE(fixtureAssets().lookup("/corrupt.txt").has_value());
  EXPECT_FALSE(fixtureAssets().get("/corrupt.txt").has_value());
}

TEST(AssetTable, TheReportTableHoldsTheStartPage) {
  EXPECT_TRUE(reportAssets().get("/index.html").has_value());
  // Going by slot reaches every entry without a list of expected names, and reading each key back
  // shows that the slot and the lookup agree.
  for (std::size_t slot = 0; slot < reportAssets().size(); ++slot) {
    const std::string_view key = reportAssets().keyAt(slot);
    SCOPED_TRACE(std::string(key));
    EXPECT_EQ(key.front(), '/');
    EXPECT_TRUE(reportAssets().get(key).has_value());
  }
}

// ---- Decompression --------------------------------------------------------------------------

TEST(BrotliDecompress, RejectsBrokenStreamsAndWrongSizes) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "line " + std::to_string(i) + " of a report\n";
  const std::string stream = compress(text, 11);
  const std::size_t size = text.size();
  // Stops the test here if the intact stream fails, since the refusals below would then prove
  // nothing.
  ASSERT_EQ(brotliDecompress(stream, size), text);
  EXPECT_FALSE(brotliDecompress(stream.substr(0, stream.size() / 2), size));  // truncated
  EXPECT_FALSE(brotliDecompress(stream + "trailing", size));
  // Even an empty file has a stream of at least one byte, so no input at all is an error although
  // the size 0 would fit.
  EXPECT_FALSE(brotliDecompress("", 0));
  // The recorded size must be the decoded size exactly, either way.
  EXPECT_FALSE(brotliDecompress(stream, size - 1));
  EXPECT_FALSE(brotliDecompress(stream, size + 1));
  // A damaged stream header is refused. (Brotli carries no checksum: damage inside the data that
  // still decodes to the recorded size cannot be seen by any decoder, so none is claimed here.)
  std::string damagedHeader = stream;
  // Flips four bits of the first byte, where the header starts.
  damagedHeader[0] = static_cast<char>(damagedHeader[0] ^ 0x5A);
  EXPECT_FALSE(brotliDecompress(damagedHeader, size));
  const std::string zeros(8U << 20, '\0');  // 8 MiB that compress to a few bytes
  // A decoder that limited its output by the length of its input would fail here.
  EXPECT_EQ(brotliDecompress(compress(zeros, 5), zeros.size()), zeros);
  // The fast path for checked streams agrees, and still needs the exact size.
  EXPECT_EQ(brotliDecompressVerified(stream, size), text);
  EXPECT_FALSE(brotliDecompressVerified(stream, size - 1));
  EXPECT_FALSE(brotliDecompressVerified(stream, size + 1));
  EXPECT_FALSE(brotliDecompressVerified(stream.substr(0, stream.size() / 2), size));
}

// ---- Stored streams: pictures decode by copying ------------------------------------------

std::optional<std::string> referenceDecode(const std::string& stream, std::size_t size) {
  // The spare byte lets a stream that decodes to one byte too many come back as a longer string,
  // which the comparison then shows, and gives size 0 a buffer as well.
  std::string out(size + 1, '\0');
  std::size_t outSize = out.size();
  if (BrotliDecoderDecompress(stream.size(), reinterpret_cast<const std::uint8_t*>(stream.data()),
                              &outSize, reinterpret_cast<std::uint8_t*>(out.data())) !=
      BROTLI_DECODER_RESULT_SUCCESS) {
    return std::nullopt;
  }
  out.resize(outSize);
  return out;
}

TEST(StoredStream, EveryBlockSizeRoundTripsThroughBothDecoders) {
  std::mt19937 random(3);
  // The sizes sit around the points where a block's length needs another hex digit: Brotli stores
  // the length less one, so 65536 still fits four digits as FFFF and 65537 needs five. The next
  // step comes after 2^20, and past 2^24 one block is no longer enough.
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536}, std::size_t{65537},
        std::size_t{1} << 20, (std::size_t{1} << 20) + 1, (std::size_t{1} << 24) + 3}) {
    SCOPED_TRACE(size);
    std::string data(size, '\0');
    // Random bytes make a shifted or repeated piece show up, which a run of one character would
    // hide.
    for (char& c : data) c = static_cast<char>(random());
    const std::string stream = embed::storedBrotliStream(data);
    EXPECT_EQ(referenceDecode(stream, size), data);
    EXPECT_EQ(brotliDecompress(stream, size), data);
    EXPECT_FALSE(brotliDecompress(stream, size + 1));
    // For size 0 the subtraction would wrap round to the largest value.
    if (size > 0) {
      EXPECT_FALSE(brotliDecompress(stream, size - 1));
    }
    // One block: the bytes lie in the stream in one piece, where the table's view points.
    if (const auto start = embed::storedBlockStart(size)) {
      EXPECT_EQ(stream.substr(*start, size), data);
    } else {
      // No start is given only when there is nothing to point at or when the data is split over
      // several blocks.
      EXPECT_TRUE(size == 0 || size > (std::size_t{1} << 24));
    }
  }
}

TEST(StoredStream, DamageIsLeftToTheReferenceDecoder) {
  const std::string data(100000, 'x');
  const std::string stream = embed::storedBrotliStream(data);
  // Without its last byte the stream still holds all the data but lacks its proper end, so a
  // decoder that only counted bytes would accept it.
  EXPECT_FALSE(brotliDecompress(stream.substr(0, stream.size() - 1), data.size()));
  EXPECT_FALSE(brotliDecompress(stream.substr(0, 5000), data.size()));
  EXPECT_FALSE(brotliDecompress(stream + "x", data.size()));
  // 100000 is above 65536, so its length takes five hex digits and the first header ends inside
  // the fourth byte. The top bit of that byte is then padding, which must be zero.
  std::string badPadding = stream;
  badPadding[3] = static_cast<char>(badPadding[3] | 0x80);  // a padding bit of the first header
  // Asking the reference first shows that the changed bit really makes the stream invalid.
  EXPECT_FALSE(referenceDecode(badPadding, data.size()).has_value());
  EXPECT_FALSE(brotliDecompress(badPadding, data.size()));
}

// ---- The perfect hash -----------------------------------------------------------------------

TEST(PerfectHash, PlacesManyKeysInDistinctSlots) {
  std::mt19937_64 random(7);
  for (const std::size_t count : {1U, 2U, 3U, 119U, 10000U}) {
    SCOPED_TRACE(count);
    std::set<std::string> unique;
    // Short random keys can repeat, so this counts distinct keys and not draws.
    while (unique.size() < count) {
      std::string key = "/assets/images/";
      const std::size_t length = 1 + random() % 40;
      // Gives the characters from 32 to 126, which is printable ASCII including the space.
      for (std::size_t i = 0; i < length; ++i) key += static_cast<char>(' ' + random() % 95);
      unique.insert(key);
    }
    const std::vector<std::string> keys(unique.begin(), unique.end());
    const embed::PerfectHash hash = embed::buildPerfectHash(keys);
    std::set<std::uint32_t> slots;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // The slot computed at lookup must be the one the builder chose; if the two ever differed, a
      // key would be sought in another key's place.
      const std::uint32_t slot = assetSlot(keys[i], hash.seed, hash.displacements.data(),
                                           static_cast<std::uint32_t>(hash.displacements.size()),
                                           static_cast<std::uint32_t>(keys.size()));
      EXPECT_EQ(slot, hash.slotOfKey[i]);
      slots.insert(slot);
    }
    // As many different slots as keys means that no two keys share one.
    EXPECT_EQ(slots.size(), keys.size());
    EXPECT_EQ(embed::buildPerfectHash(keys).slotOfKey, hash.slotOfKey);  // deterministic
  }
}

TEST(PerfectHash, RefusesDuplicateKeys) {
  try {
    // Equal keys hash alike under every seed, so no search could separate them and the builder has
    // to refuse. The two copies are not neighbours, so comparing adjacent keys as given would miss
    // them.
    embed::buildPerfectHash({"/a.jpg", "/b.jpg", "/a.jpg"});
    FAIL() << "a duplicate key was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "duplicate asset key \"/a.jpg\"");
  }
}

}  // namespace
}  // namespace vrel
