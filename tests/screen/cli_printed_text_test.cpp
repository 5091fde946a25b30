#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_line_run.h"
#include "screen/compound_flow_fixture.h"
#include "screens/spiral/spiral_layout.h"
#include "shell/keys.h"

// The same problem printed by the full-screen program and written by the
// command with --format text: the same bytes once the printer's carriage
// returns and form feeds are gone, but for the lines the command adds to name
// a table the printer leaves unnamed.
namespace {

// The printed text with a line put before the first `before` from `from` on;
// where it goes is asserted.
std::string WithLineBefore(std::string text, const std::string& line, const std::string& before,
                           std::size_t from = 0) {
  const std::size_t at = text.find(before, from);
  EXPECT_NE(at, std::string::npos) << before;
  if (at != std::string::npos) text.insert(at, line + "\n");
  return text;
}

std::string CommandText(const std::vector<std::string>& args) {
  const CommandLineRun run = RunCurvecalc(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

class CompoundPrintedTextTest : public CompoundFlowTest {};

TEST_F(CompoundPrintedTextTest, TwoArcsOneWithAnOffset) {
  Open(1, Key::CtrlEnter);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Arc("100", "0");
  Arc("50", "10");
  Run();
  ASSERT_NE(machine.printerBytes.find("****Arc from PCC to PT****"), std::string::npos);
  // The printer names the first arc, which has no offset, by nothing: the
  // command names it above its table.
  const std::string printed = WithoutCarriageReturnsAndFormFeeds(machine.printerBytes);
  EXPECT_EQ(WithLineBefore(printed, "****Arc from PC to PCC****", "     Station  Deg  Min  Sec"),
            CommandText({"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30", "--pc",
                         "10+00", "--increment", "100", "--increment", "50", "--offset", "0", "--offset", "10",
                         "--format", "text"}));
}

TEST_F(CompoundPrintedTextTest, ThreeArcsWithOffsetsAndAnIntermediateStation) {
  Open(2, Key::CtrlEnter);
  ThreeArcFigures();
  Keys("\r");
  KnownPc("20+00");
  Arc("25", "5");
  Answer("25");
  Answer("5");
  Keys("y");
  Answer("22+60");
  Keys("n");
  Keys("\r");
  Arc("25", "5");
  Run();
  ASSERT_NE(machine.printerBytes.find("22+60.00"), std::string::npos);
  EXPECT_EQ(WithoutCarriageReturnsAndFormFeeds(machine.printerBytes),
            CommandText({"compound", "--radius", "1000", "--delta", "10", "--radius", "700", "--delta", "15",
                         "--radius", "500", "--delta", "20", "--pc", "20+00", "--increment", "25", "--offset", "5",
                         "--station", "22+60"}));
}

class SpiralPrintedTextTest : public HeadlessTest {};

TEST_F(SpiralPrintedTextTest, ReportAndBothTables) {
  // 3.8 ft: 55 rows a table, so each ends on a full page.
  for (const char* increment : {"50", "3.8"}) {
    SCOPED_TRACE(increment);
    machine.printerBytes.clear();
    machine.Type(std::string("50\r30\r0\r0\r5\r0\r0\r200\r") + increment + "\r");
    EXPECT_EQ(RunUntilIdle([] { SpiralCurveLayout(true); }), -2);
    // The two tables have one heading: the command names each above it.
    const std::string printed = WithoutCarriageReturnsAndFormFeeds(machine.printerBytes);
    const std::string heading = "  Station      Deflection";
    const std::size_t leaving = printed.find(heading, printed.find(heading) + 1);
    ASSERT_NE(leaving, std::string::npos);
    std::string named = WithLineBefore(printed, "****Leaving Spiral, ST to CS****", heading, leaving);
    named = WithLineBefore(named, "****Entering Spiral, TS to SC****", heading);
    EXPECT_EQ(named,
              CommandText({"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5", "--spiral-length", "200",
                           "--increment", increment}));
  }
}

}  // namespace
