#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text_files.h"
#include "support/fuzz_engine.h"

namespace {

class FuzzReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/curvecalc-fuzz-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
    SetFileDirectory(directory);
  }
  void TearDown() override {
    SetFileDirectory(".");
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
  std::string directory;
};

// A failure is reported as its recorded sequence; the record must replay the
// very run the generator made, or the failure could not be reproduced.
TEST_F(FuzzReplayTest, ARecordedSequenceReplaysTheSameRun) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const FuzzOutcome generated = RunGeneratedFuzzSequence(seed, 120, seed % 2 ? 12 : 50);
    ASSERT_FALSE(generated.failed) << generated.reason;
    const FuzzOutcome replayed = RunFuzzSequence(generated.sequence);
    EXPECT_FALSE(replayed.failed) << replayed.reason;
    EXPECT_EQ(replayed.fingerprint, generated.fingerprint);
    EXPECT_EQ(replayed.exited, generated.exited);
  }
}

TEST_F(FuzzReplayTest, TheSameSeedGivesTheSameSequence) {
  EXPECT_EQ(RunGeneratedFuzzSequence(7, 120).sequence, RunGeneratedFuzzSequence(7, 120).sequence);
  EXPECT_NE(RunGeneratedFuzzSequence(7, 120).sequence, RunGeneratedFuzzSequence(8, 120).sequence);
}

}  // namespace
