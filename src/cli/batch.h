#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The words of one batch line, as a shell would split them but without any
// expansion: blanks separate words; '...' keeps everything inside; "..."
// keeps everything but a backslash before " or \; a backslash outside quotes
// keeps the next character. An unclosed quote or a trailing backslash
// throws UsageError.
std::vector<std::string> SplitArguments(const std::string& line);

// Runs every problem of input, one command line a line (blank lines and lines
// beginning with # are skipped), in input order. JSON: one object a line,
// the command's own JSON with "line", or {"line": N, "error": "..."}. CSV:
// the header once and each problem's rows, with the line number first; it
// needs every line to be the same command and --show, or nothing is run and
// the status is 2. Returns the exit status: 0, or 1 when any line failed.
int RunBatch(std::istream& input, const std::string& format, std::ostream& out, std::ostream& err);
