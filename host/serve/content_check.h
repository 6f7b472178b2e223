// Runs the report's content checker over a folder and collects its findings, for the preview
// server to print and show.
#pragma once

#include <string>
#include <vector>

namespace vrel::edition {

// Runs `program` with `arguments` (no shell: each argument reaches the checker as it is) and
// returns its findings: the lines it wrote when it exited 1 (less its closing count) or 2 (a
// folder it could not check), none when it exited 0. A checker that cannot be started or ends
// another way gives one finding saying so.
std::vector<std::string> runContentCheck(const std::string& program,
                                         const std::vector<std::string>& arguments);

// What the folder `root` and everything below it are now: each entry's path, kind, size, and
// change and modification times, links not followed. Any save, new, removed or renamed file
// gives a different text.
std::string folderFingerprint(const std::string& root);

}  // namespace vrel::edition
