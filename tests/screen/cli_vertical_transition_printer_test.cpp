#include <sstream>
#include <string>
#include <vector>

#include "support/command_line_run.h"
#include "shell/mouse.h"
#include "support/headless_fixture.h"
#include "screens/tools/trapezoidal_transition.h"
#include "screens/vertical/vertical_case.h"

namespace {

// The same problem typed into the full-screen program with its output sent to
// the printer, and given to the command with --format text: the command's
// lines are the printer's bytes without carriage returns and form feeds.
class CliPrinterMatchTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = false;
  }

  static std::string Command(const std::string& args) {
    const CommandLineRun run = RunCurvecalc(Words(args));
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  }

  std::string PrinterText() const { return WithoutCarriageReturnsAndFormFeeds(machine.printerBytes); }
};

struct MatchCase {
  void (*flow)();
  const char* entries;
  const char* dialog;  // the answers to the intermediate stations' dialog
  const char* command;
};

TEST_F(CliPrinterMatchTest, VerticalCurveReportAndElevations) {
  const MatchCase cases[] = {
      // Two grade constants, the first zero ends them; one intermediate station.
      {[] { SolveVerticalCase(VerticalAnchor::Pvc, VerticalVariant::GradesLength, true); },
       "10\r100\r2\r-1\r400\r100\r0.5\r-0.25\r0\r", "y11+25.5\rn",
       "vertical --pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400 --constant 0.5 --constant -0.25 "
       "--station 11+25.5"},
      // The second grade solved; a table of more than one printer page.
      {[] { SolveVerticalCase(VerticalAnchor::Pvt, VerticalVariant::SecondGradeLengthPoint, true); },
       "14\r102\r-1\r400\r12\r102.5\r5\r0\r", "n",
       "vertical --pvt 14+00 --elevation 102 --g2 -1 --length 400 --point 12+00,102.5 --increment 5"},
      // The length solved from the PVI; all four constants; a sag curve.
      {[] { SolveVerticalCase(VerticalAnchor::Pvi, VerticalVariant::GradesPoint, true); },
       "20\r50\r-3\r1\r19\r54\r25\r1\r-2\r3.5\r4\r", "n",
       "vertical --pvi 20+00 --elevation 50 --g1 -3 --g2 1 --point 19+00,54 --increment 25 --constant 1 "
       "--constant=-2 --constant 3.5 --constant 4"},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.command);
    machine.printerBytes.clear();
    machine.Type(c.entries).Pause(50).Type(c.dialog);
    ASSERT_EQ(RunUntilIdle(c.flow), -2);
    ASSERT_NE(machine.printerBytes.find("Vertical Curve Data"), std::string::npos);
    EXPECT_EQ(Command(std::string(c.command) + " --format text"), PrinterText());
    EXPECT_EQ(Command(c.command), PrinterText());  // text is the default
  }
}

TEST_F(CliPrinterMatchTest, TransitionTable) {
  const MatchCase cases[] = {
      {[] { TrapezoidalTransition(true); }, "10\r12\r12\r24\r50\r", "n",
       "transition --begin 10+00 --begin-offset 12 --end 12+00 --end-offset 24 --increment 50"},
      // Two printer pages, an intermediate station, a short lead-in and lead-out.
      {[] { TrapezoidalTransition(true); }, "10+28\r12\r12+36\r24\r3\r", "y11+11.11\rn",
       "transition --begin 10+28 --begin-offset 12 --end 12+36 --end-offset 24 --increment 3 --station 11+11.11"},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.command);
    machine.printerBytes.clear();
    machine.Type(c.entries).Pause(50).Type(c.dialog);
    ASSERT_EQ(RunUntilIdle(c.flow), -2);
    ASSERT_NE(machine.printerBytes.find("Station        Offset"), std::string::npos);
    EXPECT_EQ(Command(std::string(c.command) + " --format text"), PrinterText());
  }
}

}  // namespace
