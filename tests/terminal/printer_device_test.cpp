#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "tmux_pane.h"

namespace {

const std::string CheckYourPrinter = "Check Your Printer";
constexpr char CtrlC[] = "\x03";

bool AtMenuBar(TmuxPane& pane) { return pane.Row(1).rfind("    Horizontal", 0) == 0; }

bool ShowsPrinterError(TmuxPane& pane) { return pane.Row(23).find(CheckYourPrinter) != std::string::npos; }

// Tools, Up to the last item (Spiral Curve Layout), Ctrl-J for the
// printer, and the values it asks for: the last one starts the printing.
void PrintSpiralLayout(TmuxPane& pane) {
  pane.Send("\x1Bt");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(11).find("Spiral Curve Layout") != std::string::npos; }))
      << pane.Row(11);
  pane.Send("\x1B[A\n");
  const struct {
    const char* prompt;  // row 15
    const char* field;   // row 16, where the prompt has more than one field
    const char* typed;
  } steps[] = {
      {"Enter PI Station: _", "", "10+00\r"},
      {"Enter Delta Angle:", "Deg: _", "30\r"},
      {"Enter Delta Angle:", "Min: _", "0\r"},
      {"Enter Delta Angle:", "Sec: _", "0\r"},
      {"Enter Degree of Curve:", "Deg: _", "5\r"},
      {"Enter Degree of Curve:", "Min: _", "0\r"},
      {"Enter Degree of Curve:", "Sec: _", "0\r"},
      {"Enter Length of Spiral in feet: _", "", "150\r"},
      {"Enter Increment (Distance Between Stations): _", "", "50\r"},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(pane.WaitFor([&] {
      return pane.Row(15).find(step.prompt) != std::string::npos && pane.Row(16).find(step.field) != std::string::npos;
    })) << step.prompt << " " << step.field << "\n" << pane.Row(15) << "\n" << pane.Row(16);
    pane.Send(step.typed);
  }
}

// After the printer error box: a key closes it, the program is at its menu
// and ends normally.
void ExpectTheProgramGoesOn(TmuxPane& pane) {
  pane.Send(" ");
  EXPECT_TRUE(pane.WaitFor([&] { return !ShowsPrinterError(pane); })) << pane.Row(23);
  pane.Send("\x1Bx");
  EXPECT_EQ(pane.WaitForExit(), 0);
}

// LPT1.PRN made a pipe to a spooler that has stopped reading, with the pipe
// already full: printing must not freeze the program.
class StalledSpoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pane.WaitFor([&] { return AtMenuBar(pane); })) << pane.Row(1);
    const std::string fifo = pane.directory() + "/LPT1.PRN";
    reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    fcntl(writer, F_SETPIPE_SZ, 4096);  // less to fill
    const std::string block(4096, 'x');
    while (write(writer, block.data(), block.size()) > 0) {
    }
    close(writer);
  }
  void TearDown() override {
    if (reader >= 0) close(reader);
  }

  TmuxPane pane{80, 25, "xterm-256color", false, "", "rm -f LPT1.PRN; mkfifo LPT1.PRN"};
  int reader = -1;
};

TEST_F(StalledSpoolerTest, TheWriteGivesUpWithThePrinterErrorAndTheProgramGoesOn) {
  ASSERT_NO_FATAL_FAILURE(PrintSpiralLayout(pane));
  EXPECT_TRUE(pane.WaitFor([&] { return ShowsPrinterError(pane); }, 20000)) << pane.Row(23);
  ExpectTheProgramGoesOn(pane);
}

// A key typed while the program waits on the printer was meant for the screen
// of then: the box that follows stays until a key comes after it.
TEST_F(StalledSpoolerTest, AKeyTypedDuringTheWaitDoesNotCloseTheBoxThatFollows) {
  ASSERT_NO_FATAL_FAILURE(PrintSpiralLayout(pane));
  usleep(500000);  // well into the wait
  pane.Send("x");
  ASSERT_TRUE(pane.WaitFor([&] { return ShowsPrinterError(pane); }, 20000)) << pane.Row(23);
  usleep(500000);  // time enough for the key to have closed it
  EXPECT_TRUE(ShowsPrinterError(pane)) << pane.Row(23);
  ExpectTheProgramGoesOn(pane);
}

TEST_F(StalledSpoolerTest, CtrlCEndsTheProgramWhileItWaitsOnThePrinter) {
  ASSERT_NO_FATAL_FAILURE(PrintSpiralLayout(pane));
  usleep(500000);  // well into the wait
  pane.Send(CtrlC);
  // Ended before the 5-second wait could have given up and shown the box.
  EXPECT_EQ(pane.WaitForExit(3500), 0);
}

// Under `ulimit -f 1` with the printer file already at or past the limit,
// the next printed line passes it: the printer error box, not the end of
// the program.
TEST(PrinterFileSizeLimitTest, PrintingPastTheLimitShowsThePrinterError) {
  TmuxPane pane(80, 25, "xterm-256color", false, "", "head -c 1024 /dev/zero | tr '\\0' x > LPT1.PRN; ulimit -f 1");
  ASSERT_TRUE(pane.WaitFor([&] { return AtMenuBar(pane); })) << pane.Row(1);
  ASSERT_NO_FATAL_FAILURE(PrintSpiralLayout(pane));
  EXPECT_TRUE(pane.WaitFor([&] { return ShowsPrinterError(pane); })) << pane.Row(23);
  ExpectTheProgramGoesOn(pane);
  EXPECT_EQ(pane.ReadFile("LPT1.PRN").size(), 1024u);
}

}  // namespace

namespace {

// --printer PATH: the printed report goes to PATH, and no LPT1.PRN is made.
TEST(PrinterPathTest, PrintedReportsGoWhereThePrinterOptionSays) {
  TmuxPane pane(80, 25, "xterm-256color", false, "", "mkdir spool", "--printer spool/out.prn");
  ASSERT_TRUE(pane.WaitFor([&] { return AtMenuBar(pane); })) << pane.Row(1);
  PrintSpiralLayout(pane);
  ASSERT_TRUE(pane.WaitFor([&] { return pane.ReadFile("spool/out.prn").find("Tangent Spiral") != std::string::npos; }))
      << pane.ReadFile("spool/out.prn");
  ASSERT_TRUE(pane.WaitFor([&] { return AtMenuBar(pane) && pane.Row(2).find("Spiral") == std::string::npos; }));
  EXPECT_EQ(access((pane.directory() + "/LPT1.PRN").c_str(), F_OK), -1);
  pane.Send("\x1Bx");
  EXPECT_EQ(pane.WaitForExit(), 0);
}

}  // namespace
