#include "cli/batch.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/command_line.h"
#include "cli/json_writer.h"

std::vector<std::string> SplitArguments(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (ch == ' ' || ch == '\t' || ch == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (ch == '\'') {
      const std::size_t close = line.find('\'', i + 1);
      if (close == std::string::npos) throw UsageError("a quote ' is not closed");
      word += line.substr(i + 1, close - i - 1);
      i = close;
    } else if (ch == '"') {
      for (++i;; ++i) {
        if (i >= line.size()) throw UsageError("a quote \" is not closed");
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        word += line[i];
      }
    } else if (ch == '\\') {
      if (++i >= line.size()) throw UsageError("a backslash ends the line");
      word += line[i];
    } else {
      word += ch;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

namespace {

struct Problem {
  int line = 0;
  std::vector<std::string> words;
  std::string fault;  // the line cannot be run: why
};

bool IsFormatOption(const std::string& word) { return word == "--format" || word.rfind("--format=", 0) == 0; }

Problem ReadProblem(int number, const std::string& text) {
  Problem problem{number, {}, {}};
  try {
    problem.words = SplitArguments(text);
  } catch (const UsageError& fault) {
    problem.fault = fault.what();
    return problem;
  }
  const std::string& command = problem.words.front();
  if (!IsProblemCommand(command))
    problem.fault = "'" + command + "' is not a command; a line begins with horizontal, compound, vertical, spiral "
                    "or transition";
  else if (std::any_of(problem.words.begin(), problem.words.end(), IsFormatOption))
    problem.fault = command + ": --format is chosen for the whole batch, not on a line";
  return problem;
}

std::vector<Problem> ReadProblems(std::istream& input) {
  std::vector<Problem> problems;
  int number = 0;
  for (std::string text; std::getline(input, text);) {
    ++number;
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') continue;
    problems.push_back(ReadProblem(number, text));
  }
  return problems;
}

struct Answer {
  int status = 0;
  std::string out;
  std::string fault;  // the first line of what the command said on failure, without the program's name
};

Answer Solve(const Problem& problem, const std::string& format) {
  const OneLineJson oneLine;
  std::vector<std::string> words = problem.words;
  words.push_back("--format=" + format);
  std::ostringstream out, err;
  Answer answer;
  answer.status = RunProblem(words, out, err);
  answer.out = out.str();
  std::string said = err.str();
  said = said.substr(0, said.find('\n'));
  const std::string prefix = "curvecalc: ";
  if (said.rfind(prefix, 0) == 0) said.erase(0, prefix.size());
  answer.fault = said;
  return answer;
}

// The answers of a block of problems, in their order, worked out on as many
// threads as the machine has cores; a problem that could not be read has none.
std::vector<Answer> SolveBlock(const std::vector<Problem>& problems, std::size_t first, std::size_t last,
                               const std::string& format) {
  std::vector<Answer> answers(last - first);
  std::atomic<std::size_t> next = first;
  const auto work = [&] {
    for (std::size_t i = next++; i < last; i = next++)
      if (problems[i].fault.empty()) answers[i - first] = Solve(problems[i], format);
  };
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::thread> workers;
  for (std::size_t k = 1; k < threads && k < last - first; ++k) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  return answers;
}

// Problems are solved a block at a time, so a long input is written as it goes.
constexpr std::size_t blockSize = 512;

std::string FaultLine(int line, const std::string& fault) {
  return "{\"line\":" + std::to_string(line) + ",\"error\":" + JsonString(fault) + "}\n";
}

int RunJsonLines(const std::vector<Problem>& problems, std::ostream& out) {
  int status = ExitStatus::Success;
  // A closed or full output ends the run: nothing more could be read.
  for (std::size_t first = 0; first < problems.size() && out; first += blockSize) {
    const std::size_t last = std::min(problems.size(), first + blockSize);
    const std::vector<Answer> answers = SolveBlock(problems, first, last, "json");
    for (std::size_t i = first; i < last; ++i) {
      const Problem& problem = problems[i];
      const Answer& answer = answers[i - first];
      if (!problem.fault.empty() || answer.status != 0) {
        out << FaultLine(problem.line, problem.fault.empty() ? answer.fault : problem.fault);
        status = ExitStatus::Refused;
        continue;
      }
      // The command's object on one line, its line number first.
      out << "{\"line\":" << problem.line << (answer.out.size() > 3 ? "," : "") << answer.out.substr(1);
    }
  }
  return status;
}

// The value of --show on a line, as given ("" when it has none).
std::string ShowOf(const Problem& problem) {
  for (std::size_t i = 0; i < problem.words.size(); ++i) {
    if (problem.words[i] == "--show" && i + 1 < problem.words.size()) return problem.words[i + 1];
    if (problem.words[i].rfind("--show=", 0) == 0) return problem.words[i].substr(7);
  }
  return {};
}

int RunCsv(const std::vector<Problem>& problems, std::ostream& out, std::ostream& err) {
  for (const Problem& problem : problems) {
    if (!problem.fault.empty()) {
      err << "curvecalc: batch: line " << problem.line << ": " << problem.fault << "\n";
      return ExitStatus::UsageFault;
    }
    if (problem.words.front() != problems.front().words.front() || ShowOf(problem) != ShowOf(problems.front())) {
      err << "curvecalc: batch: line " << problem.line
          << ": --format csv needs every line to be the same command with the same --show as line "
          << problems.front().line << "\n";
      return ExitStatus::UsageFault;
    }
  }
  int status = ExitStatus::Success;
  std::string header;
  for (std::size_t first = 0; first < problems.size() && out; first += blockSize) {
    const std::size_t last = std::min(problems.size(), first + blockSize);
    const std::vector<Answer> answers = SolveBlock(problems, first, last, "csv");
    for (std::size_t i = first; i < last; ++i) {
      const Problem& problem = problems[i];
      const Answer& answer = answers[i - first];
      const std::size_t end = answer.out.find("\r\n");
      if (answer.status != 0 || end == std::string::npos) {
        err << "curvecalc: batch: line " << problem.line << ": " << answer.fault << "\n";
        status = ExitStatus::Refused;
        continue;
      }
      const std::string columns = answer.out.substr(0, end + 2);
      if (header.empty()) {
        header = columns;
        out << "line," << header;
      } else if (columns != header) {
        err << "curvecalc: batch: line " << problem.line << ": its columns are not those of the first line written\n";
        status = ExitStatus::Refused;
        continue;
      }
      // Each record after the header, its line's number first, ended as the
      // command ends it: CR LF.
      for (std::size_t from = end + 2, next; from < answer.out.size(); from = next + 2) {
        next = answer.out.find("\r\n", from);
        if (next == std::string::npos) next = answer.out.size();
        out << problem.line << "," << answer.out.substr(from, next - from) << "\r\n";
      }
    }
  }
  return status;
}

}  // namespace

int RunBatch(std::istream& input, const std::string& format, std::ostream& out, std::ostream& err) {
  const std::vector<Problem> problems = ReadProblems(input);
  if (input.bad()) {
    err << "curvecalc: batch: the problems could not be read\n";
    return ExitStatus::UsageFault;
  }
  return format == "csv" ? RunCsv(problems, out, err) : RunJsonLines(problems, out);
}
