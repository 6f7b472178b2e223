/*
 * Runs an external checker as a child process and turns its output into printable lines, and
 * separately describes a folder tree as text that can be compared. The child's output and error
 * streams share one pipe, which is read to its end before the exit status is collected. That
 * status then decides whether the lines are dropped, returned, or returned behind a message about
 * the unexpected end. The two public functions share no state.
 */
#include "content_check.h"

#include <fcntl.h>
#include <ftw.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "fd.h"
#include "string_match.h"

extern char** environ;

namespace vrel::edition {
namespace {

// The checker's closing line after its findings ("check-content: 2 findings in DIR").
bool isCountLine(const std::string& line) {
  return startsWith(line, "check-content: ") && line.find(" finding") != std::string::npos;
}

// `line` with its control characters (C0, DEL and, in UTF-8, C1) written as \xHH, so that no
// finding moves the terminal's cursor or changes its colours; other text is kept as it is.
std::string withControlsEscaped(std::string_view line) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  const auto escape = [&out](unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x20 || byte == 0x7F) {
      escape(byte);
    } else if (byte == 0xC2 && i + 1 < line.size() &&
               static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(line[i + 1]) <= 0x9F) {
      // The two bytes become one escape, and the increment consumes the second: C2 9B comes out as
      // \x9B.
      escape(static_cast<unsigned char>(line[++i]));
    } else {
      out += line[i];
    }
  }
  return out;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a final newline the end is the text's size, so the last line is still taken. Empty
    // lines are skipped: "a\n\nb" gives "a" and "b".
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) lines.push_back(withControlsEscaped(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::vector<std::string> runContentCheck(const std::string& program,
                                         const std::vector<std::string>& arguments) {
  std::array<int, 2> ends{-1, -1};
  // Close-on-exec keeps the original pipe ends out of the started program; the copies made by dup2
  // below stay open in it.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) {
    return {std::string("the content check could not run: ") + std::strerror(errno)};
  }
  const Fd readEnd(ends[0]);
  Fd writeEnd(ends[1]);

  std::vector<std::string> argvText{program};
  argvText.insert(argvText.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(argvText.size() + 1);
  // These pointers lead into the strings of argvText, which must stay unchanged until the spawn.
  for (std::string& argument : argvText) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDERR_FILENO);
  pid_t child = 0;
  const int spawned =
      posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  writeEnd = Fd();  // the child holds the only write end now: its exit ends the reading
  if (spawned != 0) {
    return {"the content check could not run: " + program + ": " + std::strerror(spawned)};
  }

  std::string output;
  // Reading comes before waiting: a child that fills the pipe would block on its write and never
  // exit.
  readToEnd(readEnd.get(), output);  // a failed read ends the output; the status still counts
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 0) return {};
  std::vector<std::string> findings;
  for (std::string& line : linesOf(output)) {
    // Only status 1 drops the count; with status 2 every nonempty line is kept.
    if (code == 1 && isCountLine(line)) continue;
    findings.push_back(std::move(line));
  }
  if (code != 1 && code != 2) {
    findings.insert(findings.begin(), "the content check ended unexpectedly (" + program +
                                          (code < 0 ? ", killed by a signal)"
                                                    : ", status " + std::to_string(code) + ")"));
  } else if (findings.empty()) {
    // Reached, for example, when status 1 came with the count line alone. An empty result
    // therefore always means status 0.
    findings.emplace_back("the content check failed without saying why");
  }
  return findings;
}

std::string folderFingerprint(const std::string& root) {
  // nftw calls back without a context: the walk of this thread writes here.
  thread_local std::string* tOut = nullptr;
  std::string out;
  tOut = &out;
  // The callback must be a plain function pointer, so it captures nothing. At most 32 folders are
  // held open at once.
  nftw(
      root.c_str(),
      [](const char* path, const struct stat* info, int kind, FTW* where) -> int {
        static_cast<void>(where);
        std::string& text = *tOut;
        text += path;
        text += '\0';
        // The change time also reveals an edit whose modification time was set back afterwards.
        text += std::to_string(kind) + ' ' + std::to_string(info->st_mode) + ' ' +
                std::to_string(info->st_ino) + ' ' + std::to_string(info->st_size) + ' ' +
                std::to_string(info->st_mtim.tv_sec) + '.' + std::to_string(info->st_mtim.tv_nsec) +
                ' ' + std::to_string(info->st_ctim.tv_sec) + '.' +
                std::to_string(info->st_ctim.tv_nsec) + '\n';
        return 0;
      },
      32, FTW_PHYS);
  tOut = nullptr;
  return out;
}

}  // namespace vrel::edition
