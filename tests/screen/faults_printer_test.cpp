#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_session.h"
#include "screens/spiral/spiral_layout.h"
#include "shell/mouse.h"
#include "shell/shared_state.h"
#include "platform/crt.h"
#include "platform/headless_backend.h"
#include "shell_fixture.h"
#include "support/fuzz_engine.h"

namespace {

// What the user types when the program shows this text, once it waits.
struct Answer {
  const char* shown;
  const char* typed;
};

const Answer answers[] = {
    {"intermediate stations?", "N"},
    {"Enter PC Station", "10+00\r"},
    {"Enter PI Station", "10+00\r"},
    {"Enter Increment", "50\r"},
    {"Enter Offset Distance #1", "10\r"},
    {"Enter Offset Distance #2", "0\r"},
    {"Enter Delta Angle:", "30\r0\r0\r"},
    {"Enter Degree of Curve", "5\r0\r0\r"},
    {"Enter Length of Spiral", "150\r"},
    {"Input Beginning Station", "10+00\r"},
    {"Input Beginning Offset", "0\r"},
    {"Input Ending Station", "12+00\r"},
    {"Input Ending Offset", "12\r"},
    {"│ PC Station", "\r"},  // the known-station menu
    {"Tangent from PI to PT", " "},  // the compound report waits for a key
};

std::string Screen() {
  std::string text;
  for (int row = 1; row <= ScreenRows; ++row) text += ScreenRowText(row) + "\n";
  return text;
}

bool Shows(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

// One printed output: the keys from the menu bar up to the printer choice,
// what stands on the screen once the program is back at its menu, and keys
// that menu must then take, with what they show.
struct PrinterCase {
  const char* name;
  std::string keys;
  std::vector<const char*> printed;  // texts the full output holds
  std::string backAt;
  const char* probe = "X20";  // Alt-T: the Tools pull-down opens
  const char* probeShows = " Decimal Degrees to DMS ";
};

const std::string horizontalOutputMenu = "X35 P50 X80 X80 K13 P50 K13 P50 " + TypedKeys("1000\r30\r0\r0\r") + "K13 P50 " +
                                         TypedKeys("10+00\r50\r0\r") + "K78 P50 ";

// The bar alone: every pull-down closed.
const std::string menuBar =
    "    Horizontal      Compound      Vertical      Tools      Options      Exit    \n" + std::string(80, ' ') + "\n";

const PrinterCase printerCases[] = {
    {"horizontal curve data report", horizontalOutputMenu + "K10 P50", {"Horizontal Curve Data", "Middle Ordinate"},
     " General Curve Data ", "L30,5", "Horizontal Curve Data"},
    {"deflection table", horizontalOutputMenu + "X80 K10 P50", {"Station  Deg  Min  Sec", "15+23.60"},
     " General Curve Data ", "L30,5", "Horizontal Curve Data"},
    {"chord table", horizontalOutputMenu + "X80 X80 K10 P50", {"Station  Deg  Min  Sec", "15+23.60"},
     " General Curve Data ", "L30,5", "Horizontal Curve Data"},
    {"tangent offsets table", horizontalOutputMenu + "X80 X80 X80 K10 P50",
     {"Offset along Tangent", "15+23.60"}, " General Curve Data ", "L30,5", "Horizontal Curve Data"},
    {"vertical report and table", "X47 P50 K13 P50 K10 P50 " + TypedKeys("10+00\r100\r2\r-2\r400\r50\r0\r"),
     {"Vertical Curve Data", "Station    Centerline", "14+00.00"},      menuBar},
    {"compound report and tables", "X46 P50 K10 P50 " + TypedKeys("1000\r600\r20\r0\r0\r15\r0\r0\r"),
     {"Arc One:  Delta 1 =", "-OS1"},      menuBar},
    {"spiral report and tables", "X20 P50 X72 K10 P50", {"P.I. Station:", "Station"}, menuBar},
    {"transition table", "X20 P50 X80 X80 X80 X80 K10 P50", {"Offset      Distance", "12+00.00"}, menuBar},
};

class PrinterFaultTest : public ShellTest {
 protected:
  struct Run {
    int code = 0;
    std::string bytes;
    int writes = 0;
    int errorBoxes = 0;
    std::string screen;  // where the program went back to
    std::string probed;  // after Alt-T there
  };

  // From a fresh start through the keys; then the program is answered as a
  // user would (a key for a box, the values asked for) until it waits at a
  // menu.
  Run Print(const std::string& keys, const char* probe, int failFrom) {
    machine = HeadlessBackend();
    SetBackend(&machine);
    ResetCrt();
    ResetSharedState();
    ResetShellState();
    // -1: the printer could not be opened at all.
    machine.failPrinterFromWrite = failFrom < 0 ? 0 : failFrom;
    machine.printerOpenFails = failFrom < 0;
    LoadFuzzSequence(machine, keys);
    Run run;
    int answered = 0;
    bool probed = false;
    machine.idleHandler = [&] {
      if (++answered > 60) throw ScriptSpent{};  // fails below: not back at the menu
      const std::string screen = Screen();
      if (Shows(screen, "Printer Error!")) {
        ++run.errorBoxes;
        LoadFuzzSequence(machine, "P1 K32");
        return;
      }
      if (Shows(screen, "Hit any key")) {
        LoadFuzzSequence(machine, "P1 K32");
        return;
      }
      for (const Answer& answer : answers) {
        if (!Shows(screen, answer.shown)) continue;
        LoadFuzzSequence(machine, "P1 " + TypedKeys(answer.typed));
        return;
      }
      // At a menu: Alt-T must open the Tools pull-down from there.
      if (!probed) {
        probed = true;
        run.screen = screen;
        LoadFuzzSequence(machine, std::string("P1 ") + probe + " P1");
        return;
      }
      run.probed = screen;
      throw ScriptSpent{};
    };
    run.code = RunProgramUntilIdle();
    run.bytes = machine.printerBytes;
    run.writes = machine.printerWrites;
    return run;
  }
};

TEST_F(PrinterFaultTest, APrinterUnopenedOrFailingAtAnyLineShowsTheBoxKeepsWhatWasPrintedAndGoesBack) {
  for (const PrinterCase& c : printerCases) {
    SCOPED_TRACE(c.name);
    const Run full = Print(c.keys, c.probe, 0);
    ASSERT_EQ(full.code, -1);
    ASSERT_GT(full.writes, 3);
    for (const char* text : c.printed) EXPECT_TRUE(Shows(full.bytes, text)) << text;
    EXPECT_EQ(full.errorBoxes, 0);
    EXPECT_TRUE(Shows(full.screen, c.backAt)) << full.screen;
    EXPECT_TRUE(Shows(full.probed, c.probeShows)) << full.probed;

    for (int failFrom : {-1, 1, 2, full.writes / 2, full.writes}) {
      SCOPED_TRACE("printer fails from write " + std::to_string(failFrom));
      const Run failed = Print(c.keys, c.probe, failFrom);
      EXPECT_EQ(failed.code, -1);
      EXPECT_GE(failed.errorBoxes, 1);
      // What went out before the failure is the start of the full output.
      EXPECT_LT(failed.bytes.size(), full.bytes.size());
      EXPECT_EQ(full.bytes.compare(0, failed.bytes.size(), failed.bytes), 0);
      if (failFrom <= 1) {
        EXPECT_EQ(failed.bytes, "");
      }
      EXPECT_TRUE(Shows(failed.screen, c.backAt)) << failed.screen;
      EXPECT_TRUE(Shows(failed.probed, c.probeShows)) << failed.probed;
      EXPECT_FALSE(Shows(failed.screen, "Printer Error!")) << failed.screen;
    }
  }
}

// A key or a click that came while the printer held the program up (the
// headless printer fails at once: input typed ahead stands for it) does not
// close the box unseen; one that comes after the box shows does.
TEST_F(PrinterFaultTest, TheErrorBoxWaitsForInputThatCameAfterIt) {
  const struct {
    const char* what;
    void (*during)(HeadlessBackend&);
    void (*after)(HeadlessBackend&);
  } cases[] = {
      {"a key", [](HeadlessBackend& m) { m.Type("x"); }, [](HeadlessBackend& m) { m.Pause(50).Type("x"); }},
      {"a click", [](HeadlessBackend& m) { m.Click(40, 12); }, [](HeadlessBackend& m) { m.Pause(50).Click(40, 12); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetCrt();
    ResetSharedState();
    ResetMouseLayer();
    machine.ClearScript();
    mousePresent = DetectMouse();
    machine.failPrinterFromWrite = 1;
    machine.printerWrites = 0;
    HeadlessSession session(machine);
    // The spiral example to the printer, then the input during the stall.
    machine.Type("50\r30\r0\r0\r5\r0\r0\r200\r50\r");
    c.during(machine);
    session.Start([] { SpiralCurveLayout(true); });
    EXPECT_FALSE(session.Finished());
    EXPECT_NE(Row(24).find("Printer Error!"), std::string::npos) << Row(24);
    c.after(machine);
    session.Continue();
    EXPECT_TRUE(session.Finished());
  }
}

}  // namespace
