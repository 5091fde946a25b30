#include <string>
#include <string_view>

#include "shell/shared_state.h"
#include "platform/crt.h"
#include "shell_fixture.h"
#include "support/command_line_run.h"
#include "support/fuzz_engine.h"

namespace {

class HorizontalPrinterMatchTest : public ShellTest {};

// Radius 1000 with Delta 30 from a PC at 10+00 at 50 ft with offsets 5 and
// 10: the general curve data and then each table printed from the output
// menu (Ctrl-J), against the command's text.
TEST_F(HorizontalPrinterMatchTest, TheCommandPrintsWhatTheOutputMenuPrints) {
  const std::string toOutputMenu = "X35 P50 X80 X80 K13 P50 K13 P50 " + TypedKeys("1000\r30\r0\r0\r") + "K13 P50 " +
                                   TypedKeys("10+00\r50\r10\r5\r") + "K89 P50 " + TypedKeys("11+75.5\r") + "K78 P50 ";
  struct Output {
    std::string menuKeys;
    const char* show;
  };
  const Output outputs[] = {
      {"K10 P50 ", "report"},
      {"X80 K10 P50 ", "deflections"},
      {"X80 X80 K10 P50 ", "chords"},
      {"X80 X80 X80 K10 P50 ", "tangent-offsets"},
  };
  for (const Output& output : outputs) {
    SCOPED_TRACE(output.show);
    machine = HeadlessBackend();
    SetBackend(&machine);
    ResetCrt();
    ResetSharedState();
    ResetShellState();
    LoadFuzzSequence(machine, toOutputMenu + output.menuKeys);
    ASSERT_EQ(RunProgramUntilIdle(), -1);
    const CommandLineRun command =
        RunCurvecalc({"horizontal", "--radius", "1000", "--delta", "30d0m0s", "--pc", "10+00", "--increment", "50",
                      "--offset", "10", "--offset", "5", "--station", "11+75.5", "--show", output.show});
    ASSERT_EQ(command.status, 0) << command.err;
    ASSERT_GT(machine.printerBytes.size(), 100u);
    EXPECT_EQ(command.out, WithoutCarriageReturnsAndFormFeeds(machine.printerBytes));
  }
}

}  // namespace
