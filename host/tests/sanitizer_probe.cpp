// Commits one signed overflow that the undefined-behaviour sanitizer reports. Exits 0 only when
// the program carries on after the report, which a fuzz build must not do.
#include <climits>
#include <cstdio>

int main(int argc, char** argv) {
  static_cast<void>(argv);
  int value = INT_MAX - 1;
  value += argc + 1;  // argc is at least 1, so this overflows
  std::printf("carried on after the overflow: %d\n", value);
  return 0;
}
