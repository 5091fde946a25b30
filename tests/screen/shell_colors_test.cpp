#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lines/codes.h"
#include "platform/headless_session.h"
#include "platform/text_files.h"
#include "shell/color_settings.h"
#include "shell/menu_state.h"
#include "shell_fixture.h"
#include "shell/keys.h"

namespace {

const std::string defaultFile = "4\r\n2\r\n0\r\n15\r\n";

class ColorTest : public ShellTest {
 protected:
  // Identifies the file itself: a rewrite (temporary file and rename) changes it.
  ino_t Inode(const std::string& name) const {
    struct stat info {};
    if (stat((directory + "/" + name).c_str(), &info) != 0) return 0;
    return info.st_ino;
  }

  // Opens Options and starts its item (1 Background .. 4 First Letter).
  void StartPicker(int item) {
    machine.Extended(Key::AltO).Pause(50);
    for (int i = 1; i < item; ++i) machine.Extended(Key::Down);
    machine.Key(13).Pause(50);
  }

  void ExpectSampleBox() {
    EXPECT_EQ(Text(7, 17, 35), "╔═════════════════╗");
    EXPECT_EQ(Text(9, 17, 35), "╚═════════════════╝");
    EXPECT_EQ(Text(8, 17, 17), "║");
    EXPECT_EQ(Text(8, 35, 35), "║");
  }
};

TEST_F(ColorTest, BackgroundPickerShowsBlackFirstAndEscapeKeepsTheFile) {
  WriteFile("scolor.dat", defaultFile);
  ino_t before = Inode("scolor.dat");
  HeadlessSession session(machine);
  StartPicker(1);
  session.Start([] { RunProgram(); });
  ExpectSampleBox();
  EXPECT_EQ(Text(8, 18, 34), std::string(17, ' '));
  EXPECT_EQ(Attr(18, 8), 0x00);
  EXPECT_EQ(Attr(34, 8), 0x00);
  EXPECT_EQ(Attr(17, 8), 0x70);

  machine.Key(27);
  session.Continue();
  EXPECT_EQ(colors.backgroundColor, 15);
  EXPECT_EQ(ReadFile("scolor.dat"), defaultFile);
  EXPECT_EQ(Inode("scolor.dat"), before);
  // Options opened again, in light grey.
  EXPECT_EQ(barItem, 5);
  EXPECT_EQ(Text(2, 46, 47), " ┌");
  EXPECT_EQ(Attr(46, 2), 0x70);
  EXPECT_EQ(Attr(48, 3), 0x20);
  EXPECT_EQ(Attr(1, 1), 0x70);
  EXPECT_EQ(Text(7, 17, 35), std::string(19, ' '));  // the sample box is gone
}

TEST_F(ColorTest, ForegroundCyclesFrom14ToZeroNeverOfferingWhite) {
  WriteFile("scolor.dat", "4\r\n2\r\n14\r\n15\r\n");
  ino_t before = Inode("scolor.dat");
  HeadlessSession session(machine);
  StartPicker(2);
  session.Start([] { RunProgram(); });
  ExpectSampleBox();
  EXPECT_EQ(Text(8, 18, 34), "   Foreground    ");
  std::vector<int> shown = {Attr(21, 8)};
  for (int i = 0; i < 14; ++i) {
    machine.Type("x");
    session.Continue();
    shown.push_back(Attr(21, 8));
  }
  std::vector<int> expected;
  for (int color = 0; color <= 14; ++color) expected.push_back(0x70 | color);
  EXPECT_EQ(shown, expected);

  machine.Key(17);  // back at the old colour: nothing to save
  session.Continue();
  EXPECT_EQ(colors.foregroundColor, 14);
  EXPECT_EQ(Inode("scolor.dat"), before);
}

TEST_F(ColorTest, CtrlQOnANewPointerColourSavesItAndOptionsReopensInIt) {
  StartPicker(3);
  machine.Key(17);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(ReadFile("scolor.dat"), "4\r\n3\r\n0\r\n15\r\n");
  EXPECT_EQ(barItem, 5);
  EXPECT_EQ(Text(2, 46, 47), " ┌");
  EXPECT_EQ(menuItem, 1);
  EXPECT_EQ(Attr(48, 3), 0x30);  // the reopened pull-down's highlight
  EXPECT_EQ(Attr(47, 3), 0x70);
  EXPECT_EQ(Attr(59, 1), 0x30);  // and the bar's
}

TEST_F(ColorTest, AnArrowKeyAdvancesTheColourTwice) {
  StartPicker(1);
  machine.Extended(Key::Down).Key(17);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(colors.backgroundColor, 2);
  EXPECT_EQ(ReadFile("scolor.dat"), "4\r\n2\r\n0\r\n2\r\n");
  EXPECT_EQ(Attr(1, 1), 0x20);
}

TEST_F(ColorTest, FirstLetterPickerShowsItsSampleInTheNextColour) {
  StartPicker(4);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(Text(8, 18, 34), "  First Letter   ");
  EXPECT_EQ(Attr(20, 8), 0x75);

  ResetShellState();
  StartPicker(4);
  machine.Key(17);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(ReadFile("scolor.dat"), "5\r\n2\r\n0\r\n15\r\n");
  EXPECT_EQ(Attr(5, 1), 0x75);   // magenta initials
  EXPECT_EQ(Attr(60, 1), 0x25);  // on the current item
}

TEST_F(ColorTest, ClicksInAPickerDoNothingThereOrAfterIt) {
  struct Case {
    int column, row;
    const char* what;
  } cases[] = {
      {50, 4, "the Foreground Color item"},
      {50, 1, "the Tools bar item"},
  };
  for (const Case& c : cases) {
    ResetShellState();
    ResetCrt();
    StartPicker(1);
    machine.Click(c.column, c.row).Pause(50).Key(Key::Escape).Pause(50);
    EXPECT_EQ(RunProgramUntilIdle(), -1) << c.what;
    EXPECT_EQ(barItem, 5) << c.what;
    EXPECT_EQ(Text(2, 46, 47), " ┌") << c.what;  // Options open again
    EXPECT_EQ(Text(7, 17, 35), std::string(19, ' ')) << c.what;  // no picker box
    EXPECT_EQ(colors.foregroundColor, 0) << c.what;
  }
}

TEST_F(ColorTest, AFileReadAtStartPaintsTheBar) {
  struct Case {
    const char* file;
    int cornerAttr;   // column 1: foreground on background
    int initialAttr;  // the current item's initial: first letter on pointer
  } cases[] = {
      {"1\r\n3\r\n", 0x00, 0x31},              // short file: the rest reads 0
      {"", 0x70, 0x24},                        // empty: the defaults, not black on black
      {"1\r\n3\r\nabc\r\n5\r\n", 0x70, 0x24},  // not an integer: the defaults
      {"20\r\n2\r\n14\r\n9\r\n", 0x1E, 0xA4},  // kept as read: blinking, background modulo 8
      {"14 6 1 3", 0x31, 0x6E},
  };
  for (const Case& c : cases) {
    ResetShellState();
    ResetCrt();
    WriteFile("scolor.dat", c.file);
    EXPECT_EQ(RunProgramUntilIdle(), -1) << c.file;
    EXPECT_EQ(Attr(1, 1), c.cornerAttr) << c.file;
    EXPECT_EQ(Attr(5, 1), c.initialAttr) << c.file;
    EXPECT_EQ(ReadFile("scolor.dat"), c.file);  // never rewritten at start
  }
}

TEST_F(ColorTest, APickerOnAValueOutOfItsRangeStepsToZeroFirst) {
  WriteFile("scolor.dat", "4\r\n2\r\n0\r\n9\r\n");
  StartPicker(1);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(colors.backgroundColor, 0);
  EXPECT_EQ(Attr(18, 8), 0x00);
}

TEST_F(ColorTest, AFileThatCannotBeCreatedLeavesTheDefaultsSilently) {
  SetFileDirectory(directory + "/missing");
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_FALSE(std::filesystem::exists(directory + "/missing"));
  EXPECT_EQ(Attr(1, 1), 0x70);
  EXPECT_EQ(Attr(5, 1), 0x24);
  EXPECT_EQ(Row(23), std::string(80, ' '));
}

TEST_F(ColorTest, AReadOnlyDirectoryLeavesTheDefaultsSilently) {
  std::filesystem::permissions(directory, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (access(directory.c_str(), W_OK) == 0) GTEST_SKIP() << "the directory stays writable for this user";
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_FALSE(FileExists("scolor.dat"));
  EXPECT_EQ(Attr(5, 1), 0x24);
}

TEST_F(ColorTest, AFailedSaveKeepsTheColoursAndSaysSoUntilAKey) {
  HeadlessSession session(machine);
  session.Start([] { RunProgram(); });
  EXPECT_EQ(ReadFile("scolor.dat"), defaultFile);
  SetFileDirectory(directory + "/gone");  // the file can no longer be written
  StartPicker(3);
  machine.Key(17);
  session.Continue();
  EXPECT_EQ(Text(22, 3, 4), "┌─");
  EXPECT_EQ(Text(23, 8, 49), " Colours could not be saved to scolor.dat ");
  EXPECT_EQ(Attr(8, 23), 0x70);
  EXPECT_FALSE(session.Finished());

  machine.Type("x");
  session.Continue();
  EXPECT_EQ(Row(23), std::string(80, ' '));
  EXPECT_EQ(colors.pointerColor, 3);  // kept for this run
  EXPECT_EQ(Text(2, 46, 47), " ┌");   // Options open again, in the new colour
  EXPECT_EQ(Attr(48, 3), 0x30);
  EXPECT_EQ(ReadFile("scolor.dat"), defaultFile);
}

TEST_F(ColorTest, TheSaveFailureNoticeAlsoEndsWithAButton) {
  HeadlessSession session(machine);
  session.Start([] { RunProgram(); });
  SetFileDirectory(directory + "/gone");
  StartPicker(2);
  machine.Key(17);
  session.Continue();
  EXPECT_EQ(Text(23, 8, 49), " Colours could not be saved to scolor.dat ");
  EXPECT_EQ(Attr(8, 23), 0x71);
  machine.Click(40, 12);
  session.Continue();
  EXPECT_EQ(Row(23), std::string(80, ' '));
  EXPECT_EQ(colors.foregroundColor, 1);
}

TEST_F(ColorTest, ADirectoryInThePlaceOfTheFileLeavesTheDefaults) {
  std::filesystem::create_directory(directory + "/scolor.dat");
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(Attr(1, 1), 0x70);
  EXPECT_EQ(Attr(5, 1), 0x24);
  EXPECT_TRUE(std::filesystem::is_directory(directory + "/scolor.dat"));
}

}  // namespace
