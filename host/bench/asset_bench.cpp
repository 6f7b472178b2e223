// Benchmarks of the asset table and serve(), each beside the baseline it is judged against:
// lookups against std::unordered_map of the same keys, serving against a plain memcpy of the same
// decompressed bytes and against a raw Brotli decode of the same stored stream.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "asset_table.h"
#include "file_kind.h"
#include "memory_reuse.h"
#include "serve.h"

namespace {

constexpr std::string_view kOrigin = "vrel://localhost";

std::vector<std::string> allKeys() {
  std::vector<std::string> keys;
  for (std::size_t slot = 0; slot < vrel::reportAssets().size(); ++slot) {
    keys.emplace_back(vrel::reportAssets().keyAt(slot));
  }
  return keys;
}

bool isPicture(const std::string& key) {
  const auto kind = vrel::fileKindOf(key);
  return kind && kind->compressed && kind->type.substr(0, 6) == "image/";
}

// The largest picture by decompressed size (the largest entry if there is no picture yet).
std::string largestPictureKey() {
  std::string best;
  std::size_t bestSize = 0;
  bool bestIsPicture = false;
  for (const std::string& key : allKeys()) {
    const std::size_t size = vrel::reportAssets().get(key).value_or("").size();
    const bool picture = isPicture(key);
    if ((picture && !bestIsPicture) || (picture == bestIsPicture && size > bestSize)) {
      best = key;
      bestSize = size;
      bestIsPicture = picture;
    }
  }
  return best;
}

void BM_LookupPerfectHash(benchmark::State& state) {
  const std::vector<std::string> keys = allKeys();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vrel::reportAssets().lookup(keys[i]));
    i = i + 1 == keys.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_LookupPerfectHash);

void BM_LookupUnorderedMap(benchmark::State& state) {
  const std::vector<std::string> keys = allKeys();
  std::unordered_map<std::string, std::string_view> map;
  for (const std::string& key : keys) map.emplace(key, *vrel::reportAssets().lookup(key));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.find(keys[i]));
    i = i + 1 == keys.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_LookupUnorderedMap);

void serveBenchmark(benchmark::State& state, const std::string& key) {
  const std::string url = std::string(kOrigin) + key;
  std::size_t bytes = 0;
  for (auto _ : state) {
    vrel::Response response = vrel::serve(vrel::reportAssets(), url, kOrigin);
    bytes = response.body().size();
    benchmark::DoNotOptimize(response.body().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetLabel(key);
}

void memcpyBenchmark(benchmark::State& state, const std::string& key) {
  const std::string source = vrel::reportAssets().get(key).value_or("");
  std::string target(source.size(), '\0');
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
  state.SetLabel(key);
}

// The floor for serving a compressed entry: one reference-decoder call into a buffer of the right
// size, nothing else.
void brotliDecodeBenchmark(benchmark::State& state, const std::string& key) {
  const std::string_view stream = vrel::reportAssets().lookup(key).value_or("");
  std::string target(vrel::reportAssets().get(key).value_or("").size(), '\0');
  for (auto _ : state) {
    std::size_t size = target.size();
    BrotliDecoderDecompress(stream.size(), reinterpret_cast<const std::uint8_t*>(stream.data()),
                            &size, reinterpret_cast<std::uint8_t*>(target.data()));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * target.size()));
  state.SetLabel(key);
}

void BM_ServeIndex(benchmark::State& state) { serveBenchmark(state, "/index.html"); }
void BM_BrotliDecodeIndex(benchmark::State& state) { brotliDecodeBenchmark(state, "/index.html"); }
void BM_MemcpyIndex(benchmark::State& state) { memcpyBenchmark(state, "/index.html"); }
void BM_ServeLargestPicture(benchmark::State& state) { serveBenchmark(state, largestPictureKey()); }
void BM_MemcpyLargestPicture(benchmark::State& state) {
  memcpyBenchmark(state, largestPictureKey());
}
BENCHMARK(BM_ServeIndex);
BENCHMARK(BM_BrotliDecodeIndex);
BENCHMARK(BM_MemcpyIndex);
BENCHMARK(BM_ServeLargestPicture);
BENCHMARK(BM_MemcpyLargestPicture);

}  // namespace

// Runs with the allocator setting both programs that answer requests start with.
int main(int argc, char** argv) {
  vrel::keepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
