#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tmux_pane.h"

namespace {

std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// The screen reaches the terminal only when the program waits, and a pause
// keeps the keys typed during it.
TEST(BackendWaitTest, DrawingShowsAtTheNextWaitAndAPauseKeepsKeys) {
  TmuxPane pane(80, 25, "xterm-256color", false, BACKEND_PROBE);
  ASSERT_TRUE(pane.WaitForRow(1, Padded("start")));
  ASSERT_TRUE(pane.WaitFor([&] { return std::ifstream(pane.directory() + "/drawn").good(); }));
  EXPECT_EQ(pane.Row(2), Padded(""));  // drawn, but the program has not waited since
  // Typed before the pause begins, so they are certainly there while it
  // lasts, however slowly this machine runs the test.
  pane.Send("xyz");
  std::ofstream(pane.directory() + "/go").put('\n');
  ASSERT_TRUE(pane.WaitForRow(2, Padded("drawn before the pause")));
  EXPECT_TRUE(pane.WaitForRow(3, Padded("keys: xyz"))) << pane.Row(3);
  pane.Send("q");
  EXPECT_EQ(pane.WaitForExit(), 0);
}

}  // namespace
