#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Finished {
  int status = -1;
  std::string err;
};

// The real binary with its standard output sent where the redirection says;
// its standard error comes back through the pipe.
Finished RunWithOutput(const std::string& arguments, const std::string& redirection) {
  const char* binary = std::getenv("CURVECALC_BINARY");
  const std::string command =
      std::string("'") + (binary != nullptr ? binary : CURVECALC_BINARY) + "' " + arguments + " 2>&1 " + redirection;
  Finished finished;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return finished;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) finished.err.append(buffer, n);
  const int raw = pclose(pipe);
  finished.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return finished;
}

// A full disk or a closed standard output is no refusal of the values (1)
// and no usage fault (2): it exits 3 and says so, for a help text as for an
// answer.
TEST(CommandLineWriteErrorTest, AnAnswerThatCannotBeWrittenExitsThreeWithAMessage) {
  const struct {
    const char* arguments;
    const char* prefix;
  } runs[] = {
      {"horizontal --radius 1000 --delta 30 --pc 10+00", "curvecalc: horizontal: "},
      {"vertical --pvc 10+00 --elevation 100 --g1 2 --g2 -2 --length 400 --format json", "curvecalc: vertical: "},
      {"--help", "curvecalc: "},
      {"horizontal --help", "curvecalc: horizontal: "},
      {"--version", "curvecalc: "},
  };
  const struct {
    const char* redirection;
    const char* cause;
  } outputs[] = {{"> /dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
  for (const auto& output : outputs) {
    for (const auto& run : runs) {
      SCOPED_TRACE(std::string(run.arguments) + " " + output.redirection);
      const Finished finished = RunWithOutput(run.arguments, output.redirection);
      EXPECT_EQ(finished.status, 3);
      EXPECT_EQ(finished.err, std::string(run.prefix) + "cannot write to standard output: " + output.cause + "\n");
    }
  }
}

}  // namespace
