#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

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
  pane.Send("kq");
  EXPECT_EQ(pane.WaitForExit(), 0);
}

// A program polling the keyboard in a loop, as every menu and entry does,
// sleeps in the kernel while nothing comes: however long the wait, a poll
// returns only when something arrived. A click that came with a key is
// still offered at once.
TEST(BackendWaitTest, AnIdlePollSleepsUntilInputComes) {
  TmuxPane pane(80, 25, "xterm-256color", false, BACKEND_PROBE);
  ASSERT_TRUE(pane.WaitFor([&] { return std::ifstream(pane.directory() + "/drawn").good(); }));
  std::ofstream(pane.directory() + "/go").put('\n');
  ASSERT_TRUE(pane.WaitForRow(3, Padded("keys: "), 15000)) << pane.Row(3);
  std::this_thread::sleep_for(std::chrono::seconds(1));  // time to spin, were it to
  pane.Send("k\x1B[<0;5;3M\x1B[<0;5;3m");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(4).rfind("idle polls: ", 0) == 0; })) << pane.Row(4);
  EXPECT_LE(std::atoi(pane.Row(4).substr(12).c_str()), 2) << pane.Row(4);
  EXPECT_TRUE(pane.WaitForRow(5, Padded("click seen"))) << pane.Row(5);
  pane.Send("q");
  EXPECT_EQ(pane.WaitForExit(), 0);
}

}  // namespace
