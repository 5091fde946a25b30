#pragma once

#include <functional>
#include <string>
#include <string_view>

// The printer device "LPT1" as a file: opened once for appending, every byte
// written through as it comes (CR LF line ends and form feeds untouched), so
// the file is always complete and a failing write is seen on the line that
// fails. The file is ready for `lp -o raw LPT1.PRN`. A file removed or
// replaced while the program runs (sent to the printer and deleted, say) is
// created anew at the next write rather than written into the void, and a
// file that could not be opened is tried again.
//
// The file may be a pipe to a spooler or a printer device: a write never
// waits on it for longer than the stall limit, and one that cannot finish by
// then fails, as an off-line printer does.
class PrinterFile {
 public:
  static constexpr int DefaultStallLimitMs = 5000;
  // Waits at most timeoutMs for fd to take more bytes; may return earlier
  // (the write is then tried again). The program's own wait can watch the
  // keyboard meanwhile.
  using WaitWritable = std::function<void(int fd, int timeoutMs)>;

  explicit PrinterFile(int stallLimitMs = DefaultStallLimitMs) : stallLimitMs_(stallLimitMs) {}
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;
  ~PrinterFile();

  // Does nothing when already open; a failure makes every write fail.
  void Open(const std::string& path);
  bool Write(std::string_view bytes);
  void SetWait(WaitWritable wait) { wait_ = std::move(wait); }

 private:
  bool StillOurs() const;
  void Reopen();
  void Wait(int timeoutMs);

  std::string path_;
  int fd_ = -1;
  int stallLimitMs_;
  WaitWritable wait_;
};
