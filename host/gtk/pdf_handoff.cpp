// The private copy of an app PDF handed to the system viewer: which folder, which name, and the
// checks that keep the copy (and the folder's mode) where the user alone can reach it.
#include "pdf_handoff.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "file_kind.h"
#include "host_config.h"
#include "object_ref.h"
#include "serve.h"

namespace vrel::gtk {
namespace {

constexpr std::string_view kPdfSuffix = ".pdf";
constexpr mode_t kFolderMode = 0700;
constexpr int kFileMode = 0600;

std::string systemError(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

// An open file descriptor, closed on destruction.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) noexcept : descriptor_(descriptor) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (descriptor_ >= 0) {
      close(descriptor_);
    }
  }
  [[nodiscard]] int get() const noexcept { return descriptor_; }

 private:
  int descriptor_;
};

// The private folder in the user's runtime directory, created when missing. A folder that is a
// symbolic link, not a directory, or someone else's is refused: its mode is never changed.
std::string privateFolder() {
  const char* runtime = g_get_user_runtime_dir();
  if (g_mkdir_with_parents(runtime, kFolderMode) != 0) {
    throw HandOffError(systemError(runtime, errno));
  }
  GCharPtr folder(g_build_filename(runtime, std::string(kHostConfig.identifier).c_str(), nullptr));
  if (mkdir(folder.get(), kFolderMode) != 0 && errno != EEXIST) {
    throw HandOffError(systemError(folder.get(), errno));
  }
  // O_NOFOLLOW fails on a symbolic link; the checks and the mode change act on what was opened.
  FileDescriptor opened(open(folder.get(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (opened.get() < 0) {
    throw HandOffError(systemError(std::string(folder.get()) + " is not a private folder", errno));
  }
  struct stat status {};
  if (fstat(opened.get(), &status) != 0) {
    throw HandOffError(systemError(folder.get(), errno));
  }
  if (status.st_uid != getuid()) {
    throw HandOffError(std::string(folder.get()) + " belongs to another user");
  }
  if ((status.st_mode & 07777) != kFolderMode && fchmod(opened.get(), kFolderMode) != 0) {
    throw HandOffError(systemError(folder.get(), errno));
  }
  return folder.get();
}

// The file name of the copy: the last segment of the requested path, ".pdf"-suffixed.
std::string pdfFileName(const std::string& requestedPath) {
  GCharPtr base(g_path_get_basename(requestedPath.c_str()));
  std::string name = base.get();
  if (name.empty() || name == "." || name == "/" || name == "..") {
    name = "document";
  }
  if (name.size() < kPdfSuffix.size() ||
      name.compare(name.size() - kPdfSuffix.size(), kPdfSuffix.size(), kPdfSuffix) != 0) {
    name += kPdfSuffix;
  }
  return name;
}

}  // namespace

std::optional<std::string> writePrivatePdfCopy(std::string_view address) {
  const std::string uri(address);
  Response response = serve(reportAssets(), uri, kHostConfig.origin);
  if (!response.ok() || !response.missedKey.empty() ||
      response.header("Content-Type") != typeOfExtension("pdf")) {
    return std::nullopt;
  }
  const std::string folder = privateFolder();
  const std::string name = pdfFileName(requestedPath(uri, kHostConfig.origin));
  GCharPtr path(g_build_filename(folder.c_str(), name.c_str(), nullptr));
  // Written to a new file and renamed over the old name: a link planted under that name is
  // replaced, never followed.
  GErrorPtr error;
  if (g_file_set_contents_full(
          path.get(), response.body().data(), static_cast<gssize>(response.body().size()),
          G_FILE_SET_CONTENTS_CONSISTENT, kFileMode, OutError(error)) == FALSE) {
    throw HandOffError(error->message);
  }
  return std::string(path.get());
}

}  // namespace vrel::gtk
