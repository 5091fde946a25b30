#include <optional>
#include <string>

#include "lines/codes.h"
#include "shell/shared_state.h"
#include "platform/headless_session.h"
#include "shell_fixture.h"
#include "shell/keys.h"

namespace {

constexpr int Normal = 0x70;    // black on light grey
constexpr int Selected = 0x20;  // black on green
constexpr int Disabled = 0x72;  // green on light grey

// The whole program, step by step: each step types what a user types after
// seeing the screen, then the test reads the screen.
class HorizontalFlowTest : public ShellTest {
 protected:
  void TearDown() override {
    session.reset();
    ShellTest::TearDown();
  }

  void Start() {
    session.emplace(machine);
    session->Start([] { RunProgram(); });
  }
  void Go() {
    machine.Pause(50);
    session->Continue();
  }
  void Type(const std::string& text) {
    machine.Type(text);
    Go();
  }
  void Hit(int code) {
    machine.Key(code);
    Go();
  }
  void Arrow(int scan) {
    machine.Extended(scan);
    Go();
  }

  // The second-element menu after the first element, item k of the pull-down.
  void OpenSecondMenu(int k) {
    machine.Extended(Key::AltH).Pause(50);
    for (int i = 1; i < k; ++i) machine.Extended(Key::Down);
    machine.Key(Key::Enter);
    Start();
    Go();
  }
  void EnterAngle(int degrees) { Type(std::to_string(degrees) + "\r0\r0\r"); }

  // Radius 1000 and delta 30, up to the known-station menu.
  void SolveThirtyDegreeCurve() {
    OpenSecondMenu(3);
    Hit(Key::Enter);  // Delta
    Type("1000\r");
    EnterAngle(30);
  }

  // The thirty-degree curve stationed from a PC at 10+00 every 100 ft, up to the first offset.
  void ReachTheOffsets() {
    SolveThirtyDegreeCurve();
    Hit(Key::Enter);
    Type("10+00\r");
    Type("100\r");
  }

  std::string Prompt() const { return Text(15, 3, 50); }
  int SecondMenuAttr(int item) const { return Attr(40, 2 + item); }
  bool SecondMenuOpen() const { return Text(2, 33, 35) == "┌──"; }

  std::optional<HeadlessSession> session;
};

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

TEST_F(HorizontalFlowTest, DeltaFirstNeverStopsOnDelta) {
  OpenSecondMenu(1);
  EXPECT_EQ(Text(2, 32, 61), " ┌" + Repeat("─", 26) + "┐ ");
  EXPECT_EQ(Text(3, 32, 61), " │ Delta                    │ ");
  EXPECT_EQ(Text(11, 32, 61), " └" + Repeat("─", 26) + "┘ ");
  EXPECT_EQ(SecondMenuAttr(1), Disabled);
  EXPECT_EQ(SecondMenuAttr(2), Selected);
  Arrow(Key::Up);
  EXPECT_EQ(SecondMenuAttr(8), Selected);
  EXPECT_EQ(SecondMenuAttr(1), Disabled);
  Arrow(Key::Down);
  EXPECT_EQ(SecondMenuAttr(2), Selected);
  EXPECT_EQ(SecondMenuAttr(8), Normal);
}

TEST_F(HorizontalFlowTest, RadiusFirstSkipsDegreeAndRadius) {
  OpenSecondMenu(3);
  EXPECT_EQ(SecondMenuAttr(1), Selected);
  EXPECT_EQ(SecondMenuAttr(2), Disabled);
  EXPECT_EQ(SecondMenuAttr(3), Disabled);
  Arrow(Key::Down);
  EXPECT_EQ(SecondMenuAttr(4), Selected);
  Arrow(Key::Up);
  EXPECT_EQ(SecondMenuAttr(1), Selected);
}

TEST_F(HorizontalFlowTest, EscapeStepsBackOneEntryAtATime) {
  OpenSecondMenu(4);  // Tangent
  machine.Extended(Key::Down).Extended(Key::Down).Extended(Key::Down);  // Length of Arc, past Tangent
  Go();
  EXPECT_EQ(SecondMenuAttr(5), Selected);
  Hit(Key::Enter);
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Tangent in feet: "));
  Type("100\r");
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Length of Arc in feet: "));
  Hit(27);
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Tangent in feet: "));
  Hit(27);
  // Back at the open menu, its selection unchanged.
  EXPECT_TRUE(SecondMenuOpen());
  EXPECT_EQ(SecondMenuAttr(5), Selected);
  EXPECT_EQ(Text(15, 1, 80), std::string(80, ' '));
  Hit(27);
  EXPECT_FALSE(PullDownOpen());
  EXPECT_FALSE(session->Finished());
}

TEST_F(HorizontalFlowTest, FailedCheckAsksTheFirstValueAgain) {
  OpenSecondMenu(4);
  machine.Extended(Key::Up).Extended(Key::Up).Extended(Key::Up).Extended(Key::Up);  // Length of Arc
  Go();
  Hit(Key::Enter);
  Type("100\r");
  Type("200\r");
  EXPECT_EQ(Text(23, 10, 57), "  Length of arc cannot be longer or equal to    ");
  EXPECT_EQ(Text(24, 10, 57), "       twice the tangent distance!              ");
  Hit(' ');
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Tangent in feet: "));
  EXPECT_EQ(Text(23, 1, 80), std::string(80, ' '));
  EXPECT_EQ(curveState.lengthOfCurve, 200);
}

TEST_F(HorizontalFlowTest, AClickOnADisabledItemClosesTheMenus) {
  OpenSecondMenu(1);
  machine.Click(40, 3);  // Delta
  Go();
  EXPECT_FALSE(SecondMenuOpen());
  EXPECT_FALSE(PullDownOpen());
  EXPECT_FALSE(session->Finished());
}

TEST_F(HorizontalFlowTest, AClickOverThePullDownKeepsTheMenuOpenAndElsewhereClosesIt) {
  OpenSecondMenu(1);
  machine.Click(10, 6);  // Tangent in the pull-down
  Go();
  EXPECT_TRUE(SecondMenuOpen());
  machine.Click(70, 20);
  Go();
  EXPECT_FALSE(SecondMenuOpen());
  EXPECT_FALSE(PullDownOpen());
}

TEST_F(HorizontalFlowTest, GivenPointMenuStaysOpenOnlyOverItsOwnPullDownItem) {
  machine.Extended(Key::AltH).Pause(50).Extended(Key::Up).Key(Key::Enter);
  Start();
  Go();
  EXPECT_EQ(Text(8, 32, 61), " │ Delta                    │ ");
  machine.Click(10, 11);  // Given Point on Curve
  Go();
  EXPECT_EQ(Text(8, 32, 61), " │ Delta                    │ ");
  machine.Click(10, 6);  // another item of the pull-down
  Go();
  EXPECT_FALSE(PullDownOpen());
}

TEST_F(HorizontalFlowTest, AClickOnAnItemConfirmsIt) {
  OpenSecondMenu(1);
  machine.Click(40, 5);  // Radius
  Go();
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Delta Angle: "));
}

TEST_F(HorizontalFlowTest, PiKnownGivesPcAndPtAlongTheArc) {
  SolveThirtyDegreeCurve();
  EXPECT_EQ(Text(14, 20, 43), " ■" + Repeat("─", 20) + "┐ ");
  EXPECT_EQ(Text(15, 20, 43), " │ PC Station         │ ");
  EXPECT_EQ(Text(23, 10, 61), "Tangent = 267.9492 ft    Length of Arc = 523.5988 ft");
  Arrow(Key::Down);
  Hit(Key::Enter);
  EXPECT_TRUE(StartsWith(Prompt(), "Enter PI Station: "));
  Type("10+00\r");
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Increment (Distance Between Stations): "));
  Type("100\r");
  Type("0\r");
  EXPECT_EQ(Text(23, 15, 43), " PC = 7+32.05   PT = 12+55.65");
  EXPECT_EQ(curveState.stationCount, 7);
}

TEST_F(HorizontalFlowTest, NegativePcKeepsTheMenuOpen) {
  SolveThirtyDegreeCurve();
  Arrow(Key::Down);
  Hit(Key::Enter);
  Type("2+00\r");
  EXPECT_EQ(Text(23, 10, 59), "  P.C. Station is negative:  This is not allowed  ");
  Hit(' ');
  EXPECT_EQ(Text(23, 1, 80), std::string(80, ' '));
  EXPECT_EQ(Text(15, 20, 43), " │ PC Station         │ ");
  EXPECT_EQ(Attr(25, 15), Selected);
  // Escape there leaves the known-station menu for the second entry.
  Hit(27);
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Delta Angle: "));
}

TEST_F(HorizontalFlowTest, EscapeAtAStationEntryDerivesNothing) {
  SolveThirtyDegreeCurve();
  Arrow(Key::Down);
  Hit(Key::Enter);
  Type("2");  // half typed, then left: no negative PC to report
  Hit(27);
  EXPECT_EQ(Text(23, 10, 61), "Tangent = 267.9492 ft    Length of Arc = 523.5988 ft");
  EXPECT_EQ(Text(15, 20, 43), " │ PC Station         │ ");
  EXPECT_EQ(Attr(25, 15), Selected);
}

TEST_F(HorizontalFlowTest, EscapeAtAnOffsetIsNotTestedAgainstTheRadius) {
  ReachTheOffsets();
  Type("5000");
  Hit(27);
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Increment (Distance Between Stations): "));
  Type("100\r");
  Type("5\r");
  Type("5000");
  Hit(27);
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Offset Distance #1: "));
}

TEST_F(HorizontalFlowTest, EscapeAtTheIncrementReturnsToTheKnownStationMenu) {
  SolveThirtyDegreeCurve();
  Hit(Key::Enter);
  Type("10+00\r");
  Hit(27);
  EXPECT_EQ(Text(15, 20, 43), " │ PC Station         │ ");
}

TEST_F(HorizontalFlowTest, TooManyIncrementsAsksAgain) {
  OpenSecondMenu(3);
  Arrow(Key::Down);  // Tangent
  Arrow(Key::Down);  // Length of Arc
  Hit(Key::Enter);
  Type("1000\r");
  Type("1000.5\r");
  Hit(Key::Enter);
  Type("10+00\r");
  Type("1\r");
  EXPECT_EQ(Text(23, 10, 59), "  OverFlow of Stations! Pick Another Increment!   ");
  Hit(' ');
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Increment (Distance Between Stations): "));
  Type("1.001\r");
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Offset Distance #1: "));
}

TEST_F(HorizontalFlowTest, OffsetsAreStoredSmallerFirst) {
  struct Case {
    const char* first;
    const char* second;
    double offset1, offset2;
  } cases[] = {{"10\r", "5\r", 5, 10}, {"5\r", "5\r", 5, 0}, {"5\r", "0\r", 5, 0}};
  for (const Case& c : cases) {
    ReachTheOffsets();
    Type(c.first);
    EXPECT_TRUE(StartsWith(Prompt(), "Enter Offset Distance #2: "));
    Type(c.second);
    EXPECT_TRUE(StartsWith(Prompt(), "Do you need intermediate stations?"));
    EXPECT_EQ(curveState.offset1, c.offset1) << c.first << c.second;
    EXPECT_EQ(curveState.offset2, c.offset2) << c.first << c.second;
    session.reset();
    ResetShellState();
    ResetCrt();
  }
}

TEST_F(HorizontalFlowTest, OffsetLargerThanTheRadiusIsRefused) {
  ReachTheOffsets();
  Type("1000\r");  // equal: accepted
  Type("1000.01\r");
  EXPECT_EQ(Text(23, 10, 59), "       Offset is larger than radius!              ");
  Hit(' ');
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Offset Distance #1: "));
}

TEST_F(HorizontalFlowTest, EscapeInTheIntermediateStationsReturnsToTheOffsets) {
  ReachTheOffsets();
  Type("0\r");
  EXPECT_TRUE(StartsWith(Prompt(), "Do you need intermediate stations?"));
  Hit(27);
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Offset Distance #1: "));
}

TEST_F(HorizontalFlowTest, ACompleteRunClosesBothMenus) {
  ReachTheOffsets();
  Type("0\r");
  Type("n");
  EXPECT_EQ(Text(4, 16, 20), " ■───");
  EXPECT_EQ(Text(6, 18, 51), " Deflection Angles & Chord Lengths");
  EXPECT_EQ(Text(23, 8, 72), "      To print:  Hold down the control key and press enter       ");
  Arrow(Key::Down);
  Hit(Key::Enter);
  EXPECT_EQ(Text(4, 1, 49), "    11+00.00    2  51  53.24   99.958 [   99.958]");
  Hit(' ');
  // The menu stays open on the same item.
  EXPECT_EQ(Attr(20, 6), Selected);
  Hit(27);
  EXPECT_FALSE(horizontalCancel);
  EXPECT_FALSE(PullDownOpen());
  EXPECT_FALSE(SecondMenuOpen());
  EXPECT_EQ(Text(23, 1, 80), std::string(80, ' '));
  EXPECT_FALSE(session->Finished());
}

TEST_F(HorizontalFlowTest, CtrlEnterPrintsTheCurveData) {
  ReachTheOffsets();
  Type("0\r");
  Type("n");
  Hit(Key::CtrlEnter);
  EXPECT_TRUE(StartsWith(machine.printerBytes, "                            Horizontal Curve Data            \r\n"));
  EXPECT_EQ(Attr(20, 5), Selected);
}

TEST_F(HorizontalFlowTest, TangentWithMiddleOrdinatePicksOneCurve) {
  OpenSecondMenu(4);
  for (int i = 0; i < 5; ++i) machine.Extended(Key::Down);  // Delta, ..., Middle Ordinate
  Go();
  Hit(Key::Enter);
  Type("267.949192\r");
  Type("34.0741737\r");
  EXPECT_EQ(Text(16, 14, 47), "Delta #1:   30 deg  0 min 0.00 sec");
  Hit(Key::Enter);
  EXPECT_EQ(Text(15, 20, 43), " │ PC Station         │ ");
  EXPECT_NEAR(curveState.radius, 1000, 1e-3);
  // Escape in the dialog goes back to the first entry.
  Hit(27);
  Type("34.0741737\r");
  Hit(27);
  EXPECT_TRUE(StartsWith(Prompt(), "Enter Tangent in feet: "));
}

TEST_F(HorizontalFlowTest, GivenPointWithRadius) {
  machine.Extended(Key::AltH).Pause(50);
  for (int i = 1; i < 9; ++i) machine.Extended(Key::Down);
  machine.Key(Key::Enter);
  Start();
  Go();
  EXPECT_EQ(Text(7, 32, 61), " ┌" + Repeat("─", 26) + "┐ ");
  EXPECT_EQ(Text(10, 32, 61), " │ Radius                   │ ");
  EXPECT_EQ(Attr(40, 8), Selected);
  Arrow(Key::Up);
  EXPECT_EQ(Attr(40, 11), Selected);  // Tangent: Up wraps
  Arrow(Key::Up);
  Hit(Key::Enter);  // Radius
  EXPECT_TRUE(StartsWith(Prompt(), "Distance from PI to toward PC along tangent: "));
  Type("94.301014\r");
  EXPECT_TRUE(StartsWith(Prompt(), "Distance from tangent to curve: "));
  Type("2000.5\r");
  Type("1000\r");
  // No point of a circle of that radius lies so far from its tangent.
  EXPECT_EQ(Text(23, 10, 59), "            Error in Data                         ");
  Hit(' ');
  EXPECT_TRUE(StartsWith(Prompt(), "Distance from tangent to curve: "));
  Type("15.192247\r");
  Type("1000\r");
  EXPECT_EQ(Text(15, 20, 43), " │ PC Station         │ ");
  EXPECT_NEAR(curveState.delta, 30, 1e-5);
}

TEST_F(HorizontalFlowTest, GivenPointOffTheArcIsRefused) {
  machine.Extended(Key::AltH).Pause(50);
  for (int i = 1; i < 9; ++i) machine.Extended(Key::Down);
  machine.Key(Key::Enter);
  Start();
  Go();
  machine.Extended(Key::Down).Extended(Key::Down);
  Hit(Key::Enter);  // Radius
  Type("10\r");
  Type("200\r");
  Type("100\r");
  // The point lies opposite the PC: no curve of radius 100 from it passes there.
  EXPECT_EQ(Text(23, 10, 59), "            Error in Data                         ");
  Hit(' ');
  EXPECT_TRUE(StartsWith(Prompt(), "Distance from tangent to curve: "));
  EXPECT_EQ(Text(23, 1, 80), std::string(80, ' '));
}

}  // namespace
