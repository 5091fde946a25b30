#include <string>
#include <vector>

#include "platform/crt.h"
#include "shell/shared_state.h"
#include "shell/unit_settings.h"
#include "shell_fixture.h"
#include "support/command_line_run.h"
#include "support/fuzz_engine.h"

namespace {

// The full-screen program started in metres (curvecalc --units metres).
class MetricScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetStartingUnits(Units::Metres);
  }
  void TearDown() override {
    SetStartingUnits(std::nullopt);
    unitsInForce = Units::Feet;
    ShellTest::TearDown();
  }
  int Run(const std::string& keys) {
    machine = HeadlessBackend();
    SetBackend(&machine);
    ResetCrt();
    ResetSharedState();
    ResetShellState();
    LoadFuzzSequence(machine, keys);
    return RunProgramUntilIdle();
  }
};

// Horizontal, Radius, Delta: the radius 300 m of a 25-degree curve.
const std::string toKnownStation = "X35 P50 X80 X80 K13 P50 K13 P50 " + TypedKeys("300\r25\r0\r0\r");

TEST_F(MetricScreenTest, PromptsAndTheResultSayMetres) {
  ASSERT_EQ(Run("X35 P50 X80 X80 K13 P50 K13 P50 "), -1);
  EXPECT_NE(Row(15).find("Enter Radius in metres:"), std::string::npos) << Row(15);
  // The known-station menu's band gives the lengths in metres.
  ASSERT_EQ(Run(toKnownStation), -1);
  std::string band = Row(23) + Row(24);
  EXPECT_NE(band.find("Length of Arc = 130.8997 m"), std::string::npos) << band;
  // The PC typed in the metric notation; PC and PT shown in it.
  ASSERT_EQ(Run(toKnownStation + "K13 P50 " + TypedKeys("1+200\r20\r0\r")), -1);
  band = Row(23) + Row(24);
  EXPECT_NE(band.find("PC = 1+200.000"), std::string::npos) << band;
  EXPECT_NE(band.find("PT = 1+330.900"), std::string::npos) << band;
}

// What the output menu prints in metres is what the command prints with
// --units metres, line for line.
TEST_F(MetricScreenTest, TheCommandPrintsWhatTheMetricOutputMenuPrints) {
  const std::string toOutputMenu = toKnownStation + "K13 P50 " + TypedKeys("1+200\r20\r4\r2\r") + "K89 P50 " +
                                   TypedKeys("1+250.5\r") + "K78 P50 ";
  struct Output {
    std::string menuKeys;
    const char* show;
  };
  const Output outputs[] = {
      {"K10 P50 ", "report"},
      {"X80 K10 P50 ", "deflections"},
      {"X80 X80 X80 K10 P50 ", "tangent-offsets"},
  };
  for (const Output& output : outputs) {
    SCOPED_TRACE(output.show);
    ASSERT_EQ(Run(toOutputMenu + output.menuKeys), -1);
    const CommandLineRun command =
        RunCurvecalc({"horizontal", "--radius", "300", "--delta", "25", "--pc", "1+200", "--increment", "20",
                      "--offset", "4", "--offset", "2", "--station", "1+250.5", "--units", "metres", "--show",
                      output.show});
    ASSERT_EQ(command.status, 0) << command.err;
    ASSERT_GT(machine.printerBytes.size(), 100u);
    EXPECT_EQ(command.out, WithoutCarriageReturnsAndFormFeeds(machine.printerBytes));
    if (std::string(output.show) != "report") {
      EXPECT_NE(command.out.find("1+250.500"), std::string::npos);
    }
  }
}

// The Options item keeps the unit in sunits.dat, and scolor.dat its four
// numbers; a run that starts later reads it.
TEST_F(MetricScreenTest, OptionsUnitsIsKeptInItsOwnFile) {
  SetStartingUnits(std::nullopt);
  // Options, item 5 (Units): from feet the first offered is US survey feet,
  // the next metres; Ctrl-Q keeps it.
  ASSERT_EQ(Run("X24 P50 X80 X80 X80 X80 K13 P50 K32 P50 K17 P50 "), -1);
  EXPECT_EQ(unitsInForce, Units::Metres);
  EXPECT_EQ(ReadFile("sunits.dat"), "metres\r\n");
  EXPECT_EQ(ReadFile("scolor.dat"), "4\r\n2\r\n0\r\n15\r\n");
  unitsInForce = Units::Feet;
  ASSERT_EQ(Run("X35 P50 X80 X80 K13 P50 K13 P50 "), -1);
  EXPECT_NE(Row(15).find("Enter Radius in metres:"), std::string::npos) << Row(15);
  // Escape keeps the unit as it was and writes nothing.
  WriteFile("sunits.dat", "us-feet\n");
  ASSERT_EQ(Run("X24 P50 X80 X80 X80 X80 K13 P50 K32 P50 K27 P50 "), -1);
  EXPECT_EQ(unitsInForce, Units::UsFeet);
  EXPECT_EQ(ReadFile("sunits.dat"), "us-feet\n");
}

// In metres the degree of curve is asked as a radius, the help saying why.
TEST_F(MetricScreenTest, TheDegreeOfCurveIsAskedAsARadius) {
  ASSERT_EQ(Run("X35 P50 X80 K13 P50 K13 P50 "), -1);  // Degree of Curve, then Delta
  EXPECT_NE(Row(15).find("Enter Radius in metres:"), std::string::npos) << Row(15);
  EXPECT_NE((Row(23) + Row(24)).find("given by its radius"), std::string::npos) << Row(23) << Row(24);
}

}  // namespace
