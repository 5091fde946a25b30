#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/terminal/printer_file.h"

namespace {

class PrinterFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/curvecalc-printer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
    path = directory + "/LPT1.PRN";
  }
  void TearDown() override {
    std::error_code ignored;
    if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
  }

  std::string Content() const {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  }

  std::string directory;
  std::string path;
};

TEST_F(PrinterFileTest, ReportsAreAppendedAsTheyAreAndAtOnce) {
  { std::ofstream(path, std::ios::binary) << "earlier report\r\n\f"; }
  PrinterFile printer;
  printer.Open(path);
  EXPECT_TRUE(printer.Write("CURVE DATA\r\n"));
  EXPECT_EQ(Content(), "earlier report\r\n\fCURVE DATA\r\n");  // nothing waits in a buffer
  EXPECT_TRUE(printer.Write("\f"));
  EXPECT_EQ(Content(), "earlier report\r\n\fCURVE DATA\r\n\f");
}

TEST_F(PrinterFileTest, DeviceThatCannotBeOpenedFailsEveryWrite) {
  PrinterFile printer;
  printer.Open(directory + "/missing/LPT1.PRN");
  EXPECT_FALSE(printer.Write("CURVE DATA\r\n"));
  EXPECT_FALSE(printer.Write("\f"));
}

TEST_F(PrinterFileTest, AFileRemovedWhileRunningIsCreatedAnew) {
  PrinterFile printer;
  printer.Open(path);
  EXPECT_TRUE(printer.Write("first report\r\n\f"));
  ASSERT_EQ(unlink(path.c_str()), 0);
  EXPECT_TRUE(printer.Write("second report\r\n"));
  EXPECT_EQ(Content(), "second report\r\n");
  // Replaced by another file of the same name: that one is appended to.
  ASSERT_EQ(std::rename(path.c_str(), (path + ".old").c_str()), 0);
  { std::ofstream(path, std::ios::binary) << "new\r\n"; }
  EXPECT_TRUE(printer.Write("third\r\n"));
  EXPECT_EQ(Content(), "new\r\nthird\r\n");
}

TEST_F(PrinterFileTest, ADeviceThatCouldNotBeOpenedIsTriedAgain) {
  std::string inner = directory + "/later";
  path = inner + "/LPT1.PRN";
  PrinterFile printer;
  printer.Open(path);
  EXPECT_FALSE(printer.Write("CURVE DATA\r\n"));
  ASSERT_EQ(mkdir(inner.c_str(), 0755), 0);
  EXPECT_TRUE(printer.Write("CURVE DATA\r\n"));
  EXPECT_EQ(Content(), "CURVE DATA\r\n");
}

// LPT1.PRN made a pipe to a print spooler: no reader must not hang the
// program, and a reader that went away must fail the write, not end it.
TEST_F(PrinterFileTest, APipeWithoutReaderFailsTheWriteAtOnce) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  PrinterFile printer;
  printer.Open(path);
  EXPECT_FALSE(printer.Write("CURVE DATA\r\n"));
  int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(printer.Write("CURVE DATA\r\n"));
  char received[32] = {};
  EXPECT_EQ(read(reader, received, sizeof received), 12);
  close(reader);
  EXPECT_FALSE(printer.Write("\f"));
}

// A spooler that stops reading fills the pipe: the write waits a bounded
// time for room, through the program's wait, and then fails as an off-line
// printer does. A reader that keeps taking bytes gets all of them.
TEST_F(PrinterFileTest, AFullPipeIsWaitedOnAndAStalledReaderFailsTheWrite) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string report(256 * 1024, 'x');  // more than a pipe holds
  {
    PrinterFile printer(50);
    printer.Open(path);
    int waits = 0;
    printer.SetWait([&](int, int timeoutMs) {
      ++waits;
      EXPECT_GT(timeoutMs, 0);
      EXPECT_LE(timeoutMs, 50);
      usleep(10000);
    });
    EXPECT_FALSE(printer.Write(report));
    EXPECT_GT(waits, 0);
  }
  char buffer[65536];
  while (read(reader, buffer, sizeof buffer) > 0) {
  }
  PrinterFile printer;
  printer.Open(path);
  size_t received = 0;
  printer.SetWait([&](int, int) {
    ssize_t n;
    while ((n = read(reader, buffer, sizeof buffer)) > 0) received += (size_t)n;
  });
  EXPECT_TRUE(printer.Write(report));
  ssize_t n;
  while ((n = read(reader, buffer, sizeof buffer)) > 0) received += (size_t)n;
  EXPECT_EQ(received, report.size());
  close(reader);
}

// Under a file-size limit (ulimit -f) the write past it fails; the process
// is not ended by SIGXFSZ.
TEST_F(PrinterFileTest, AFileSizeLimitFailsTheWrite) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    PrinterFile printer;
    printer.Open(path);
    bool first = printer.Write("CURVE DATA\r\n");
    bool second = printer.Write("more than the limit allows\r\n");
    _exit(first && !second ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(PrinterFileTest, FullDeviceFailsTheWrite) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  PrinterFile printer;
  printer.Open("/dev/full");
  EXPECT_FALSE(printer.Write("CURVE DATA\r\n"));
}

}  // namespace
