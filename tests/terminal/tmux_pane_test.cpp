#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tmux_pane.h"

namespace {

// The fixture runs as root in CI: a run without a directory of its own must
// fail rather than borrow a shared one, and clean-up may take only what the
// fixture made.
class TmuxPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("TMPDIR");
    hadTemporary = previous != nullptr;
    if (hadTemporary) savedTemporary = previous;
    char pattern[] = "/tmp/curvecalc-pane-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    sandbox = pattern;
    std::ofstream(sandbox + "/neighbour.txt") << "not the fixture's\n";
  }
  void TearDown() override {
    if (hadTemporary) {
      setenv("TMPDIR", savedTemporary.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    std::error_code ignored;
    if (!sandbox.empty()) std::filesystem::remove_all(sandbox, ignored);
  }

  std::string sandbox;
  bool hadTemporary = false;
  std::string savedTemporary;
};

TEST_F(TmuxPaneTest, ADirectoryThatCannotBeMadeFailsTheTestAndRemovesNothing) {
  setenv("TMPDIR", (sandbox + "/missing").c_str(), 1);
  EXPECT_THROW(TmuxPane(80, 25), std::runtime_error);
  EXPECT_TRUE(std::filesystem::exists(sandbox + "/neighbour.txt"));
}

TEST_F(TmuxPaneTest, CleanUpRemovesItsOwnDirectoryOnly) {
  setenv("TMPDIR", sandbox.c_str(), 1);
  std::string made;
  {
    TmuxPane pane(80, 25);
    made = pane.directory();
    EXPECT_EQ(std::filesystem::path(made).parent_path(), std::filesystem::path(sandbox));
    EXPECT_TRUE(pane.WaitFor([&] { return std::filesystem::exists(made + "/scolor.dat"); }));
  }
  EXPECT_FALSE(std::filesystem::exists(made));
  EXPECT_TRUE(std::filesystem::exists(sandbox + "/neighbour.txt"));
}

}  // namespace
