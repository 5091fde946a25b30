#include "platform/terminal/printer_file.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

PrinterFile::~PrinterFile() {
  if (fd_ >= 0) close(fd_);
}

void PrinterFile::Open(const std::string& path) {
  if (fd_ >= 0) return;
  path_ = path;
  // A reader that goes away, or a file-size limit reached, fails the write
  // instead of ending the program.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  // Non-blocking throughout: a pipe without reader fails at once, and a full
  // one (a stalled spooler) is waited on with a limit instead of forever.
  fd_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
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

void PrinterFile::Wait(int timeoutMs) {
  if (wait_) {
    wait_(fd_, timeoutMs);
    return;
  }
  pollfd fd{fd_, POLLOUT, 0};
  poll(&fd, 1, timeoutMs);
}

bool PrinterFile::Write(std::string_view bytes) {
  if (path_.empty()) return false;
  if (fd_ < 0 || !StillOurs()) Reopen();
  if (fd_ < 0) return false;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(stallLimitMs_);
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = write(fd_, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (wait <= 0) return false;  // the device took nothing more in time
      Wait((int)wait);
      continue;
    }
    if (n <= 0) return false;
    data += n;
    left -= (size_t)n;
  }
  return true;
}
