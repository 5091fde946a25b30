#include <string>

#include "shell/shared_state.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "support/headless_fixture.h"
#include "screens/tools/angle_tools.h"
#include "screens/tools/area_tools.h"
#include "screens/tools/trapezoidal_transition.h"

namespace {

class ToolsFlowTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = false;
  }
  // Runs a tool with the typed keys up to its result, returns the band's
  // line 23 from column 8, then answers the wait and lets the tool end.
  std::string ResultOf(void (*tool)(), const std::string& keys) {
    HeadlessSession session(machine);
    machine.Type(keys);
    session.Start(tool);
    std::string line = Text(23, 8, 72);
    machine.Pause(50).Key(13);
    session.Continue();
    EXPECT_TRUE(session.Finished()) << keys;
    EXPECT_EQ(Text(23, 8, 72), std::string(65, ' ')) << keys;
    return line;
  }
};

std::string Padded(std::string text) {
  text.resize(65, ' ');
  return text;
}

// Message 110 starts at column 10, two columns into the line.
const char* const errorInData = "              Error in Data                         ";

struct ToolCase {
  void (*tool)();
  const char* keys;
  const char* line;
};

TEST_F(ToolsFlowTest, ResultsOnTheMessageLine) {
  const ToolCase cases[] = {
      {ConvertDecimalToDms, "30.5\r", "           30 deg 30 min 0.0000 sec "},
      {ConvertDecimalToDms, "12.999999\r", "           13 deg  0 min 0.0000 sec "},
      {ConvertDmsToDecimal, "30\r30\r0\r", "            30.5000 deg "},
      // no 180-degree limit for this entry
      {ConvertDmsToDecimal, "200\r0\r0\r", "           200.0000 deg "},
      {AngleSum, "200\r0\r0\r200\r0\r0\r", "          400 deg  0 min 0.0000 sec "},
      {AngleDifference, "10\r0\r0\r30\r15\r0\r", "           20 deg 15 min 0.0000 sec "},
      {AngleDifference, "30\r15\r0\r10\r0\r0\r", "           20 deg 15 min 0.0000 sec "},
      {AngleDifference, "12\r30\r0\r12\r30\r0\r", "            0 deg  0 min 0.0000 sec "},
      {HeronsFormula, "3\r4\r5\r", "     The Area of the Triangle is     6.0000 square units "},
      {HeronsFormula, "1\r2\r3\r", "     The Area of the Triangle is     0.0000 square units "},
      {HeronsFormula, "0\r3\r3\r", "     The Area of the Triangle is     0.0000 square units "},
      {HeronsFormula, "1\r2\r4\r", errorInData},
      {HeronsFormula, "0\r3\r4\r", errorInData},
      {SectorArea, "100\r90\r0\r0\r", "     The Area is:  7853.9816 square units "},
      {AnnulusArea, "100\r50\r90\r0\r0\r", "     The Area is:  5890.4862 square units "},
      {AnnulusArea, "50\r100\r90\r0\r0\r", "     The Area is:  5890.4862 square units "},
      {AnnulusArea, "75\r75\r90\r0\r0\r", "     The Area is:     0.0000 square units "},
  };
  for (const ToolCase& c : cases) EXPECT_EQ(ResultOf(c.tool, c.keys), Padded(c.line)) << c.keys;
}

TEST_F(ToolsFlowTest, EscapeStepsBackOneEntry) {
  struct EscapeCase {
    void (*tool)();
    const char* keys;  // up to the entry where Escape is pressed
    int row;
    const char* prompt;  // the prompt asked again after it
  };
  const EscapeCase cases[] = {
      {AngleSum, "10\r0\r0\r", 15, "Enter Angle #1 in DMS: "},
      {HeronsFormula, "3\r4\r", 15, "Input Triangle Side Two: "},
      {SectorArea, "100\r", 15, "Enter Radius in feet: "},
      {AnnulusArea, "100\r50\r", 15, "Enter Radius 2 in feet: "},
      {[] { TrapezoidalTransition(false); }, "10\r12\r12\r", 15, "Input Ending Station: "},
  };
  for (const EscapeCase& c : cases) {
    HeadlessSession session(machine);
    machine.Type(c.keys);
    machine.Key(27);
    session.Start(c.tool);
    EXPECT_EQ(Text(c.row, 3, 2 + (int)std::string(c.prompt).size()), c.prompt) << c.keys;
    EXPECT_FALSE(session.Finished());
  }
}

TEST_F(ToolsFlowTest, EscapeAtTheFirstEntryEndsTheTool) {
  for (void (*tool)() : {ConvertDecimalToDms, ConvertDmsToDecimal, AngleSum, AngleDifference, HeronsFormula,
                         SectorArea, AnnulusArea}) {
    machine.Key(27);
    EXPECT_EQ(RunUntilIdle(tool), -2);
    EXPECT_EQ(Text(15, 1, 79), std::string(79, ' '));
  }
}

TEST_F(ToolsFlowTest, TheAnnulusKeepsItsRadiiAsTyped) {
  machine.Type("100\r50\r90\r0\r0\r").Pause(50).Key(13);
  RunUntilIdle(AnnulusArea);
  EXPECT_EQ(curveState.radius1, 100);
  EXPECT_EQ(curveState.radius2, 50);
}

TEST_F(ToolsFlowTest, SteppingBackToTheSecondRadiusKeepsTheFirst) {
  HeadlessSession session(machine);
  machine.Type("100\r50\r").Key(27).Pause(50).Type("30\r90\r0\r0\r");
  session.Start(AnnulusArea);
  // Radii 100 and 30, not 50 and 30.
  EXPECT_EQ(Text(23, 8, 72), Padded("     The Area is:  7147.1233 square units "));
  EXPECT_EQ(curveState.radius1, 100);
  EXPECT_EQ(curveState.radius2, 30);
}

TEST_F(ToolsFlowTest, ASectorOf180DegreesIsRefusedByTheAngleEntry) {
  HeadlessSession session(machine);
  machine.Type("100\r180\r0\r0\r");
  session.Start(SectorArea);
  EXPECT_EQ(Text(23, 3, 76), "│           The Delta Angle cannot be greater than or equal to           │");
}

class TransitionTest : public ToolsFlowTest {};

TEST_F(TransitionTest, TableOnTheScreen) {
  HeadlessSession session(machine);
  machine.Type("10\r12\r12\r24\r50\r").Pause(50).Key('n');
  session.Start([] { TrapezoidalTransition(false); });
  EXPECT_EQ(Text(2, 1, 54), "     Station        Offset      Distance         Total");
  EXPECT_EQ(Text(3, 1, 12), "    10+00.00");
  EXPECT_EQ(Text(6, 1, 58), "    11+50.00       21.0000       50.0899      150.2698    ");
  EXPECT_EQ(Text(7, 1, 30), "    12+00.00       24.0000    ");
  EXPECT_EQ(Text(8, 1, 29), "╔═══════════════════════════╗");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(machine.printerBytes, "");
}

TEST_F(TransitionTest, EndingNotAfterTheBeginningIsAskedAgain) {
  HeadlessSession session(machine);
  machine.Type("10\r12\r10\r");
  session.Start([] { TrapezoidalTransition(false); });
  EXPECT_EQ(Text(23, 8, 73), " Ending Station Cannot be less than or equal to Beginning Station ");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(15, 3, 24), "Input Ending Station: ");
  EXPECT_FALSE(session.Finished());
}

TEST_F(TransitionTest, ZeroIncrementListsTheTwoEnds) {
  HeadlessSession session(machine);
  machine.Type("10\r12\r12\r24\r0\r").Pause(50).Key('n');
  session.Start([] { TrapezoidalTransition(false); });
  EXPECT_EQ(Text(3, 1, 12), "    10+00.00");
  EXPECT_EQ(Text(4, 1, 12), "    12+00.00");
  EXPECT_EQ(Text(5, 1, 29), "╔═══════════════════════════╗");
}

TEST_F(TransitionTest, AnIncrementOf15_24EndsTheTableAtTheEndingStation) {
  HeadlessSession session(machine);
  machine.Type("10+28\r12\r12+36\r24\r15.24\r").Pause(50).Key('n');
  session.Start([] { TrapezoidalTransition(false); });
  EXPECT_EQ(Text(3, 1, 12), "    10+28.00");
  EXPECT_EQ(Text(4, 1, 12), "    10+36.32");
  machine.Pause(50).Key(13);
  session.Continue();
  // Rows 15 and 16: the last full station, then the ending station.
  EXPECT_EQ(Text(3, 1, 12), "    12+34.44");
  EXPECT_EQ(Text(4, 1, 30), "    12+36.00       24.0000    ");
  EXPECT_EQ(Text(5, 1, 29), "╔═══════════════════════════╗");
}

TEST_F(TransitionTest, EscapeAtTheIntermediateQuestionStillShowsTheTable) {
  HeadlessSession session(machine);
  machine.Type("10\r12\r12\r24\r50\r").Pause(50).Key(27);
  session.Start([] { TrapezoidalTransition(false); });
  EXPECT_EQ(Text(7, 1, 12), "    12+00.00");
}

TEST_F(TransitionTest, CtrlEnterPrintsTheTableOnly) {
  machine.Type("10\r12\r12\r24\r50\r").Pause(50).Key('n');
  EXPECT_EQ(RunUntilIdle([] { TrapezoidalTransition(true); }), -2);
  const std::string& p = machine.printerBytes;
  EXPECT_EQ(p.substr(0, 56), "     Station        Offset      Distance         Total  ");
  EXPECT_NE(p.find("    11+50.00       21.0000       50.0899      150.2698    \r\n"), std::string::npos);
  std::size_t lastRow = p.find("    12+00.00       24.0000       50.0899      200.3597    \r\n");
  ASSERT_NE(lastRow, std::string::npos);
  EXPECT_EQ(p[lastRow + 60], '\f');
  for (int row = 2; row <= 20; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
}

}  // namespace
