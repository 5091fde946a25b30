#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tmux_pane.h"

namespace {

namespace fs = std::filesystem;

const std::string SaveFailed = "Colours could not be saved to scolor.dat";
// A name as long as a directory allows: no temporary file with a longer one
// can be made beside it.
const std::string LongName(255, 'c');

bool AtMenuBar(TmuxPane& pane) { return pane.Row(1).rfind("    Horizontal", 0) == 0; }

// Options, the pointer colour picker, the next colour and Ctrl-Q. Each key
// waits for what the one before shows: the menu takes only the last of keys
// that wait together.
void SavePointerColour(TmuxPane& pane) {
  constexpr int Green = 2;  // the pointer's default colour
  pane.Send("\x1Bo");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(5).find("Pointer Color") != std::string::npos; })) << pane.Row(5);
  pane.Send("\x1B[B");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.At(48, 4).background == Green; }));
  pane.Send("\x1B[B");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.At(48, 5).background == Green; }));
  pane.Send("\r");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Text(8, 17, 17) == "║"; })) << pane.Row(8);  // the picker's sample
  pane.Send("\x11");
}

// Back at the bar from the reopened Options pull-down, then Alt-X.
void EndProgram(TmuxPane& pane) {
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(5).find("Pointer Color") != std::string::npos; })) << pane.Row(5);
  pane.Send("\x1B");
  ASSERT_TRUE(pane.WaitForRow(2, std::string(80, ' '))) << pane.Row(2);
  pane.Send("\x1Bx");
  EXPECT_EQ(pane.WaitForExit(), 0);
}

TEST(ColorSaveTest, ALinkedColourFileIsSavedOnlyWhereAPlainFileCanBeWritten) {
  const struct {
    const char* what;
    std::string setup;
    bool saved;
  } cases[] = {
      {"a link to a pipe", "mkfifo pipe; ln -s pipe scolor.dat", false},
      {"a link to a file whose directory takes no temporary file",
       "mkdir colours; printf '4\\r\\n2\\r\\n0\\r\\n15\\r\\n' > colours/" + LongName + "; ln -s colours/" + LongName +
           " scolor.dat",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TmuxPane pane(80, 25, "xterm-256color", false, "", c.setup);
    ASSERT_TRUE(pane.WaitFor([&] { return AtMenuBar(pane); })) << pane.Row(1);
    ASSERT_NO_FATAL_FAILURE(SavePointerColour(pane));
    if (c.saved) {
      EXPECT_TRUE(pane.WaitFor([&] { return pane.ReadFile("colours/" + LongName) == "4\r\n3\r\n0\r\n15\r\n"; }));
      EXPECT_EQ(pane.Row(23).find(SaveFailed), std::string::npos) << pane.Row(23);
    } else {
      EXPECT_TRUE(pane.WaitFor([&] { return pane.Row(23).find(SaveFailed) != std::string::npos; })) << pane.Row(23);
      EXPECT_TRUE(fs::is_fifo(pane.directory() + "/pipe"));
      pane.Send(" ");
    }
    EXPECT_TRUE(fs::is_symlink(pane.directory() + "/scolor.dat"));
    EndProgram(pane);
  }
}

}  // namespace
