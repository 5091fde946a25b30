#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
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
  void TearDown() override { std::system(("rm -rf '" + directory + "'").c_str()); }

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

TEST_F(PrinterFileTest, FullDeviceFailsTheWrite) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  PrinterFile printer;
  printer.Open("/dev/full");
  EXPECT_FALSE(printer.Write("CURVE DATA\r\n"));
}

}  // namespace
