#include "platform/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

std::string fileDirectory = ".";

// More links than this in a row is a loop.
constexpr int MaxLinks = 40;

// The file a save replaces: the named one, or where its chain of symbolic
// links ends, so that a linked file is updated where it lives and the link
// stays. Nothing for a chain that loops or cannot be read.
std::optional<fs::path> ReplacedFile(const fs::path& path) {
  fs::path file = path;
  for (int links = 0; links <= MaxLinks; ++links) {
    std::error_code error;
    fs::file_status status = fs::symlink_status(file, error);
    if (error && error != std::errc::no_such_file_or_directory) return std::nullopt;
    if (!fs::is_symlink(status)) return file;
    fs::path target = fs::read_symlink(file, error);
    if (error) return std::nullopt;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return std::nullopt;
}

// The permissions the replaced file had, or those a new file gets.
mode_t ModeFor(const fs::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) == 0) return info.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += (std::size_t)n;
  }
  return true;
}

// The temporary-file route: a failure leaves the old file as it was.
bool ReplaceFile(const fs::path& target, const std::string& content) {
  fs::path directory = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // mkstemp picks a name nobody can foresee and creates it exclusively, so
  // nothing planted beside the file is followed; the same directory keeps the
  // rename on one file system.
  std::string temporary = (directory / (target.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, ModeFor(target)) == 0;
  ok = ok && WriteAll(fd, content);
  ok = ok && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  if (ok) ok = std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  return ok;
}

bool RewriteInPlace(const fs::path& file, const std::string& content) {
  // No link is followed and no pipe waited on: the file was looked at
  // before, and what is opened is checked again.
  int fd = open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ok = ok && ftruncate(fd, 0) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  return ok;
}

}  // namespace

void SetFileDirectory(const std::string& directory) { fileDirectory = directory.empty() ? "." : directory; }

std::string FilePath(const std::string& name) { return fileDirectory + "/" + name; }

bool ReadTextFile(const std::string& name, std::string& content, std::size_t maxBytes) {
  // A directory opens as a stream that reads as empty.
  std::error_code error;
  if (!fs::is_regular_file(FilePath(name), error)) return false;
  std::ifstream in(FilePath(name), std::ios::binary);
  if (!in) return false;
  std::string text(maxBytes, '\0');
  in.read(text.data(), (std::streamsize)maxBytes);
  if (in.bad()) return false;
  text.resize((std::size_t)in.gcount());
  content = std::move(text);
  return true;
}

bool WriteTextFileAtomic(const std::string& name, const std::string& content) {
  std::optional<fs::path> target = ReplacedFile(FilePath(name));
  if (!target) return false;
  struct stat info {};
  const bool exists = lstat(target->c_str(), &info) == 0;
  // A rename would put a plain file in the place of a device or a pipe.
  if (exists && !S_ISREG(info.st_mode)) return false;
  if (ReplaceFile(*target, content)) return true;
  // A directory that takes no new file (not writable, or no room for the
  // temporary's longer name) still lets a writable file be rewritten.
  return exists && RewriteInPlace(*target, content);
}
