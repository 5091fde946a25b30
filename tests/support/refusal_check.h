#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/command_line_run.h"

// A refused command line: its status, nothing on standard output, the
// message on standard error after "curvecalc: command: ", and a pointer to
// --help exactly for a usage fault (status 2).
inline void ExpectRefused(const CommandLineRun& run, const std::string& command, int status,
                          const std::string& message) {
  EXPECT_EQ(run.status, status);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("curvecalc: " + command + ": ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  const bool pointsToHelp = run.err.find("Run 'curvecalc " + command + " --help'") != std::string::npos;
  EXPECT_EQ(pointsToHelp, status == 2) << run.err;
}
