// libFuzzer target: any URL, with or without the app origin in front, must be answered without a
// crash, with the start page as the last resort and a path that is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>

#include "serve.h"
#include "test_support.h"
#include "utf8.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

void serveAndCheck(const std::string& url) {
  const vrel::Response response = vrel::serve(vrel::fixtureAssets(), url, "vrel://localhost");
  check(response.status == 200);
  check(!response.header("Content-Type").empty());
  check(response.header("Access-Control-Allow-Origin").empty());
  const std::string path = vrel::requestedPath(url, "vrel://localhost");
  check(vrel::sanitizeUtf8(path) == path);
  // A Brotli client gets the same file, as its stream or as it is.
  const vrel::Response brotli = vrel::serve(vrel::fixtureAssets(), url, "vrel://localhost", true);
  check(brotli.status == 200 && brotli.header("Content-Type") == response.header("Content-Type"));
  check(brotli.header("Content-Encoding") == "br" || brotli.body() == response.body());
  // The check without copying agrees with sanitising on any bytes.
  check(vrel::isValidUtf8(url) == (vrel::sanitizeUtf8(url) == url));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  serveAndCheck(input);
  serveAndCheck("vrel://localhost/" + input);
  const vrel::Response missing = vrel::serve(vrel::noIndexAssets(), input, "vrel://localhost");
  check(missing.status == 200 || missing.status == 404);
  return 0;
}
