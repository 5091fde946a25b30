#pragma once

#include <string>
#include <string_view>

// The printer device "LPT1" as a file: opened once for appending, every byte
// written through as it comes (CR LF line ends and form feeds untouched), so
// the file is always complete and a failing write is seen on the line that
// fails. The file is ready for `lp -o raw LPT1.PRN`. A file removed or
// replaced while the program runs (sent to the printer and deleted, say) is
// created anew at the next write rather than written into the void, and a
// file that could not be opened is tried again.
class PrinterFile {
 public:
  PrinterFile() = default;
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;
  ~PrinterFile();

  // Does nothing when already open; a failure makes every write fail.
  void Open(const std::string& path);
  bool Write(std::string_view bytes);

 private:
  bool StillOurs() const;
  void Reopen();

  std::string path_;
  int fd_ = -1;
};
