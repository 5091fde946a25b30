#include <gtest/gtest.h>

#include <string>

#include "tmux_pane.h"

namespace {

bool Prompts(TmuxPane& pane, const std::string& prompt) {
  return pane.WaitFor([&] { return pane.Row(15).find(prompt) != std::string::npos; });
}

// Tools, Spiral Curve Layout on the screen, with a PI so large that the
// spirals would vanish beside it: it is refused as it is typed and the PI is
// asked again, not the spiral length (which no value could mend).
TEST(SpiralLayoutTerminalTest, APiBeyondNumbersIsAskedAgain) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(1).rfind("    Horizontal", 0) == 0; })) << pane.Row(1);
  pane.Send("\x1Bt");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(11).find("Spiral Curve Layout") != std::string::npos; }))
      << pane.Row(11);
  pane.Send("\x1B[A\r");
  ASSERT_TRUE(Prompts(pane, "Enter PI Station: _")) << pane.Row(15);
  pane.Send("100000000000000000000\r");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(23).find("Error in Data") != std::string::npos; })) << pane.Row(23);
  pane.Send("\r");
  EXPECT_TRUE(Prompts(pane, "Enter PI Station: _")) << pane.Row(15);
  pane.Send("50\r30\r0\r0\r5\r0\r0\r200\r50\r");
  EXPECT_TRUE(pane.WaitFor([&] { return pane.Row(9).rfind("  TS:              45+92.59", 0) == 0; })) << pane.Row(9);
}

}  // namespace
