#include "platform/terminal/printer_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

PrinterFile::~PrinterFile() {
  if (fd_ >= 0) close(fd_);
}

void PrinterFile::Open(const std::string& path) {
  if (fd_ >= 0) return;
  path_ = path;
  // The file may be a pipe to a spooler: with no reader it fails at once
  // instead of hanging, and a reader that goes away fails the write instead
  // of ending the program. A file-size limit reached (ulimit -f) fails the
  // write too.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  fd_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

bool PrinterFile::StillOurs() const {
  struct stat named, held;
  if (stat(path_.c_str(), &named) != 0 || fstat(fd_, &held) != 0) return false;
  return named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

void PrinterFile::Reopen() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  Open(path_);
}

bool PrinterFile::Write(std::string_view bytes) {
  if (path_.empty()) return false;
  if (fd_ < 0 || !StillOurs()) Reopen();
  if (fd_ < 0) return false;
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = write(fd_, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= (size_t)n;
  }
  return true;
}
