#include "platform/terminal/printer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

PrinterFile::~PrinterFile() {
  if (fd_ >= 0) close(fd_);
}

void PrinterFile::Open(const std::string& path) {
  if (fd_ >= 0) return;
  fd_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

bool PrinterFile::Write(std::string_view bytes) {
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
