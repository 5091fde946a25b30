#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "lines/codes.h"
#include "platform/headless_session.h"
#include "platform/text_files.h"
#include "shell/color_settings.h"
#include "shell_fixture.h"
#include "shell/keys.h"

// The colour file in the states the shell's own tests leave out: a directory
// in its place, a read-only file (which root may write all the same), links,
// and a directory that takes no new file. (Missing, short, garbage, a file
// that cannot be created and a read-only directory at start are the shell's
// tests.)
namespace {

namespace fs = std::filesystem;

constexpr int DefaultCorner = 0x70;   // black on light grey
constexpr int DefaultInitial = 0x24;  // red on the green pointer
const char* const savedNotice = " Colours could not be saved to scolor.dat ";

class ColorFileFaultTest : public ShellTest {
 protected:
  // Options, the pointer colour picker, the next colour and Ctrl-Q.
  void SavePointerColour() {
    machine.Extended(Key::AltO).Pause(50).Extended(Key::Down).Extended(Key::Down).Key(13).Pause(50);
    machine.Key(Key::CtrlQ).Pause(50);
  }
};

TEST_F(ColorFileFaultTest, ADirectoryInPlaceOfTheFileLeavesTheDefaultsAndTheSaveSaysItFailed) {
  fs::create_directory(directory + "/scolor.dat");
  HeadlessSession session(machine);
  session.Start([] { RunProgram(); });
  // Not read as an empty file (all colours 0: black on black).
  EXPECT_EQ(Attr(1, 1), DefaultCorner);
  EXPECT_EQ(Attr(5, 1), DefaultInitial);
  EXPECT_EQ(Row(23), std::string(80, ' '));

  SavePointerColour();
  session.Continue();
  EXPECT_EQ(Text(23, 8, 49), savedNotice);
  EXPECT_FALSE(session.Finished());
  EXPECT_TRUE(fs::is_directory(directory + "/scolor.dat"));
  EXPECT_TRUE(fs::is_empty(directory + "/scolor.dat"));
  machine.Type("x");
  session.Continue();
  EXPECT_EQ(Row(23), std::string(80, ' '));
  EXPECT_EQ(colors.pointerColor, 3);  // kept for this run
}

TEST_F(ColorFileFaultTest, AFileReplacedByADirectoryWhileRunningFailsTheSaveOnly) {
  HeadlessSession session(machine);
  session.Start([] { RunProgram(); });
  fs::remove(directory + "/scolor.dat");
  fs::create_directory(directory + "/scolor.dat");
  SavePointerColour();
  session.Continue();
  EXPECT_EQ(Text(23, 8, 49), savedNotice);
  machine.Type("x").Pause(50).Extended(Key::AltT);
  session.Continue();
  EXPECT_EQ(Text(3, 49, 72), " Decimal Degrees to DMS ");
  EXPECT_FALSE(session.Finished());
}

TEST_F(ColorFileFaultTest, AReadOnlyFileIsReadAndLeftAsItWas) {
  WriteFile("scolor.dat", "1\r\n3\r\n14\r\n1\r\n");
  fs::permissions(directory + "/scolor.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  struct stat before {};
  ASSERT_EQ(stat((directory + "/scolor.dat").c_str(), &before), 0);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(Attr(1, 1), 0x1E);  // yellow on blue, as the file says
  EXPECT_EQ(ReadFile("scolor.dat"), "1\r\n3\r\n14\r\n1\r\n");
  struct stat after {};
  ASSERT_EQ(stat((directory + "/scolor.dat").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
}


TEST_F(ColorFileFaultTest, AReadOnlyFileIsNotReplacedBySaving) {
  WriteFile("scolor.dat", "4\r\n2\r\n0\r\n15\r\n");
  fs::permissions(directory + "/scolor.dat", fs::perms::owner_read);
  if (access((directory + "/scolor.dat").c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write a read-only file";
  HeadlessSession session(machine);
  session.Start([] { RunProgram(); });
  SavePointerColour();
  session.Continue();
  EXPECT_EQ(Text(23, 8, 49), savedNotice);
  machine.Type("x");
  session.Continue();
  EXPECT_EQ(colors.pointerColor, 3);  // kept for this run
  EXPECT_EQ(ReadFile("scolor.dat"), "4\r\n2\r\n0\r\n15\r\n");
}

// The name the save once gave its temporary file, planted as a link to a
// file the user cares about.
TEST_F(ColorFileFaultTest, ASaveFollowsNoLinkPlantedBesideTheFile) {
  WriteFile("scolor.dat", "4\r\n2\r\n0\r\n15\r\n");
  WriteFile("precious", "kept");
  fs::create_symlink(directory + "/precious", directory + "/scolor.dat.tmp" + std::to_string(getpid()));
  colors = ColorSettings{4, 3, 0, 15};
  EXPECT_TRUE(SaveColorSettings());
  EXPECT_EQ(ReadFile("precious"), "kept");
  EXPECT_EQ(ReadFile("scolor.dat"), "4\r\n3\r\n0\r\n15\r\n");
  int entries = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 3);  // no temporary file left
}

TEST_F(ColorFileFaultTest, ALinkedColourFileIsSavedWhereItLivesAndStaysLinked) {
  struct Case {
    std::string link;  // what scolor.dat points to
    const char* what;
  } cases[] = {
      {directory + "/colours/mine.dat", "an absolute link"},
      {"colours/mine.dat", "a relative link"},
      {"second", "a link to a link"},  // second -> colours/mine.dat
  };
  fs::create_directory(directory + "/colours");
  fs::create_symlink("colours/mine.dat", directory + "/second");
  for (const Case& c : cases) {
    WriteFile("colours/mine.dat", "4\r\n2\r\n0\r\n15\r\n");
    fs::permissions(directory + "/colours/mine.dat", fs::perms::owner_read | fs::perms::owner_write |
                                                         fs::perms::group_read);
    fs::remove(directory + "/scolor.dat");
    fs::create_symlink(c.link, directory + "/scolor.dat");
    colors = ColorSettings{4, 5, 0, 15};
    EXPECT_TRUE(SaveColorSettings()) << c.what;
    EXPECT_TRUE(fs::is_symlink(directory + "/scolor.dat")) << c.what;
    EXPECT_EQ(ReadFile("colours/mine.dat"), "4\r\n5\r\n0\r\n15\r\n") << c.what;
    EXPECT_EQ(fs::status(directory + "/colours/mine.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << c.what;
    EXPECT_EQ(std::distance(fs::directory_iterator(directory + "/colours"), fs::directory_iterator()), 1) << c.what;
  }

  // Links in a loop lead to no file: the save fails and creates none.
  fs::remove(directory + "/scolor.dat");
  fs::create_symlink("loop", directory + "/scolor.dat");
  fs::create_symlink("scolor.dat", directory + "/loop");
  EXPECT_FALSE(SaveColorSettings());
  EXPECT_TRUE(fs::is_symlink(directory + "/scolor.dat"));
}

// A link to something that is not a plain file: nothing is written to it and
// no file is put in its place.
TEST_F(ColorFileFaultTest, ALinkToAPipeOrADeviceIsNeitherReplacedNorWritten) {
  const struct {
    const char* name;
    mode_t kind;
    dev_t device;
  } cases[] = {
      {"pipe", S_IFIFO, 0},
      {"null", S_IFCHR, makedev(1, 3)},  // a copy of /dev/null, made here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = directory + "/" + c.name;
    if (mknod(target.c_str(), c.kind | 0666, c.device) != 0) {
      ASSERT_EQ(c.kind, (mode_t)S_IFCHR);  // only a device needs the privilege
      continue;
    }
    fs::remove(directory + "/scolor.dat");
    fs::create_symlink(c.name, directory + "/scolor.dat");
    struct stat before {};
    ASSERT_EQ(lstat(target.c_str(), &before), 0);
    colors = ColorSettings{4, 3, 0, 15};
    EXPECT_FALSE(SaveColorSettings());
    struct stat after {};
    ASSERT_EQ(lstat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, c.kind);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(fs::is_symlink(directory + "/scolor.dat"));
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
      EXPECT_EQ(entry.path().filename().string().find(".dat."), std::string::npos) << entry.path();
  }

  // On the screen: the defaults, then the save's notice.
  fs::remove(directory + "/scolor.dat");
  fs::create_symlink("pipe", directory + "/scolor.dat");
  HeadlessSession session(machine);
  session.Start([] { RunProgram(); });
  EXPECT_EQ(Attr(5, 1), DefaultInitial);
  SavePointerColour();
  session.Continue();
  EXPECT_EQ(Text(23, 8, 49), savedNotice);
  EXPECT_TRUE(fs::is_fifo(directory + "/pipe"));
}

// A colour file the user may write, in a directory where no new file can be
// made beside it: it is rewritten where it is.
TEST_F(ColorFileFaultTest, AFileWhoseDirectoryTakesNoTemporaryFileIsRewrittenInPlace) {
  // A name of the longest length a directory allows leaves no room for the
  // temporary's suffix, whoever runs the program.
  const std::string longName(NAME_MAX, 'c');
  fs::create_directory(directory + "/colours");
  WriteFile("colours/" + longName, "4\r\n2\r\n0\r\n15\r\n");
  fs::create_symlink("colours/" + longName, directory + "/scolor.dat");
  struct stat before {};
  ASSERT_EQ(stat((directory + "/scolor.dat").c_str(), &before), 0);
  HeadlessSession session(machine);
  session.Start([] { RunProgram(); });
  SavePointerColour();
  session.Continue();
  EXPECT_EQ(Row(23), std::string(80, ' '));  // no notice
  EXPECT_EQ(ReadFile("colours/" + longName), "4\r\n3\r\n0\r\n15\r\n");
  struct stat after {};
  ASSERT_EQ(stat((directory + "/scolor.dat").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_TRUE(fs::is_symlink(directory + "/scolor.dat"));
  EXPECT_EQ(std::distance(fs::directory_iterator(directory + "/colours"), fs::directory_iterator()), 1);
}

TEST_F(ColorFileFaultTest, AWritableFileInAReadOnlyDirectoryIsSaved) {
  WriteFile("scolor.dat", "4\r\n2\r\n0\r\n15\r\n");
  fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
  if (access(directory.c_str(), W_OK) == 0) GTEST_SKIP() << "the directory stays writable for this user";
  colors = ColorSettings{4, 3, 0, 15};
  EXPECT_TRUE(SaveColorSettings());
  EXPECT_EQ(ReadFile("scolor.dat"), "4\r\n3\r\n0\r\n15\r\n");
}

TEST_F(ColorFileFaultTest, OnlyTheHeadOfAHugeFileIsRead) {
  WriteFile("scolor.dat", "1\r\n3\r\n14\r\n1\r\n" + std::string(1 << 20, ' '));
  std::string text;
  ASSERT_TRUE(ReadTextFile("scolor.dat", text, 4096));
  EXPECT_EQ(text.size(), 4096u);
  EXPECT_EQ(text.substr(0, 13), "1\r\n3\r\n14\r\n1\r\n");
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(Attr(1, 1), 0x1E);  // yellow on blue, as the file says
}

}  // namespace
