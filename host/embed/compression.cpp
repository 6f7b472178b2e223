// Compresses the table's files, in parallel, each with the setting its kind calls for.
#include "compression.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "content_type.h"
#include "file_kind.h"
#include "source_files.h"
#include "stored_stream.h"
#include "utf8.h"

namespace fs = std::filesystem;

namespace vrel::embed {
namespace {

// How a file is stored: text compresses well and is worth the slowest, best setting; pictures,
// PDFs and fonts are already compressed, so they are stored as they are and decoding them is a
// copy; a file of unknown kind gets a middle setting.
constexpr int kStored = -1;
constexpr int kMiddleQuality = 5;

// Only the file name decides the setting; the contents are not looked at.
int qualityFor(const fs::path& file) {
  const auto kind = vrel::fileKindOf(file.filename().string());
  if (!kind) return kMiddleQuality;
  return kind->compressed ? kStored : BROTLI_MAX_QUALITY;
}

std::string compress(const std::string& input, int quality, const fs::path& file) {
  if (quality == kStored) return vrel::embed::storedBrotliStream(input);
  // The size goes in as the buffer's capacity and comes back as the stream's length, to which the
  // string is then cut.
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

}  // namespace

// Workers draw positions from a shared counter, and each writes only to the entry it drew and that
// entry's error slot, so no lock is needed as long as the vectors keep their size. Failures are
// kept as text because an exception leaving a thread would end the process. After a throw, the
// other entries may already hold their results.
void compressAll(std::vector<Entry>& entries, const Options& options) {
  // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of one.
  const unsigned jobs =
      options.jobs > 0 ? options.jobs : std::max(1U, std::thread::hardware_concurrency());
  // Largest files first so the workers finish together.
  std::vector<std::size_t> order(entries.size());
  std::vector<std::uintmax_t> sizes(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    order[i] = i;
    std::error_code error;
    // This overload reports failure by returning the largest value instead of throwing, so an
    // entry whose size cannot be read sorts to the front. The sizes affect only the order of work.
    sizes[i] = fs::file_size(entries[i].file, error);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });

  std::atomic<std::size_t> next{0};
  std::vector<std::string> errors(entries.size());
  auto work = [&] {
    // Each draw is unique: with three entries and two workers, 0, 1 and 2 are processed once, and
    // the workers stop on drawing 3 and 4.
    for (std::size_t n = next++; n < order.size(); n = next++) {
      Entry& entry = entries[order[n]];
      try {
        // Text held by the entry takes precedence over the file, so the facts below describe what
        // is embedded.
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
        // Raw entries hold the plain bytes, not a Brotli stream, so they must skip the decoder
        // check below; their facts are already recorded.
        if (raw) {
          entry.data = input;
          facts.storage = "kUnchecked";
          continue;
        }
        const int quality = qualityFor(entry.file);
        entry.data = compress(input, quality, entry.file);
        if (quality == kStored) {
          facts.storage = "kStored";
          facts.blockStart = storedBlockStart(input.size());
          // When a block start is known, the whole input must lie in one piece at that offset of
          // the stream.
          if (facts.blockStart &&
              std::string_view(entry.data).substr(*facts.blockStart, input.size()) != input) {
            throw std::runtime_error("stored block misplaced for " + entry.file.string());
          }
        }
        // Every stream must give the file back through the reference decoder.
        std::string check(input.size(), '\0');
        // Goes in as the room available and comes back as the bytes written. A stream decoding to
        // more than the input fails for lack of room, a shorter one by the size test.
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
  // Counting starts at 1 because the calling thread works too; with one job no thread is started.
  for (unsigned i = 1; i < jobs; ++i) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  // Read only after all joins, when no worker can still write. The first error in entry order is
  // thrown, not the earliest in time.
  for (const std::string& error : errors) {
    if (!error.empty()) throw std::runtime_error(error);
  }
}

}  // namespace vrel::embed
