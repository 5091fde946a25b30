#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "cli/command_line.h"

// One run of the command line: its exit status and both streams.
struct CommandLineRun {
  int status = -1;  // -1: the full-screen program would have started
  std::string out;
  std::string err;
};

// The words of a command line written with blanks between them.
inline std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The lines of a text, each without its end (LF, or CR LF for CSV); a text
// ending in its line end has no empty last line.
inline std::vector<std::string> SplitLines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = text.find(end, at);
    lines.push_back(text.substr(at, next - at));
    at = next == std::string::npos ? text.size() : next + end.size();
  }
  return lines;
}

// Printer bytes as the command line's text gives them: no carriage returns
// and no form feeds.
inline std::string WithoutCarriageReturnsAndFormFeeds(const std::string& bytes) {
  std::string text;
  for (char ch : bytes)
    if (ch != '\r' && ch != '\f') text += ch;
  return text;
}

inline CommandLineRun RunCurvecalc(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"curvecalc"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  std::string printerPath;
  CommandLineRun run;
  const std::optional<int> status = RunCommandLine((int)argv.size(), argv.data(), out, err, printerPath);
  run.status = status ? *status : -1;
  run.out = out.str();
  run.err = err.str();
  return run;
}

using Args = std::vector<std::string>;

// The arguments followed by more of them.
inline Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The standard output of a run that must succeed and say nothing on
// standard error.
inline std::string Output(const Args& args) {
  const CommandLineRun run = RunCurvecalc(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.out;
}

// A file of the given text for a command to read, removed with the object.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& text, const std::string& suffix = ".csv") {
    std::string pattern = "/tmp/curvecalc_test_XXXXXX" + suffix;
    const int fd = mkstemps(pattern.data(), (int)suffix.size());
    if (fd >= 0) close(fd);
    path_ = pattern;
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~ScratchFile() { std::remove(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
