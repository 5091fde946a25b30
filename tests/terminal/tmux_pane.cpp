#include "tmux_pane.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

int counter = 0;

// Splits one line of `capture-pane -e` output into cells.
std::vector<TmuxPane::Cell> ParseLine(const std::string& line, int columns) {
  std::vector<TmuxPane::Cell> cells;
  TmuxPane::Cell pen;
  for (size_t i = 0; i < line.size();) {
    unsigned char ch = (unsigned char)line[i];
    if (ch == 0x1B && i + 1 < line.size() && line[i + 1] == '[') {
      size_t end = i + 2;
      while (end < line.size() && !(line[end] >= 0x40 && line[end] <= 0x7E)) ++end;
      if (end < line.size() && line[end] == 'm') {
        std::stringstream params(line.substr(i + 2, end - i - 2));
        std::string part;
        std::vector<int> numbers;
        while (std::getline(params, part, ';')) numbers.push_back(part.empty() ? 0 : std::atoi(part.c_str()));
        if (numbers.empty()) numbers.push_back(0);
        for (size_t k = 0; k < numbers.size(); ++k) {
          int n = numbers[k];
          if (n == 0) {
            pen = TmuxPane::Cell{};
          } else if (n == 1) {
            pen.bold = true;
          } else if (n == 5) {
            pen.blink = true;
          } else if (n == 22) {
            pen.bold = false;
          } else if (n == 25) {
            pen.blink = false;
          } else if (n >= 30 && n <= 37) {
            pen.foreground = n - 30;
          } else if (n == 39) {
            pen.foreground = -1;
          } else if (n >= 40 && n <= 47) {
            pen.background = n - 40;
          } else if (n == 49) {
            pen.background = -1;
          } else if (n >= 90 && n <= 97) {
            pen.foreground = n - 90 + 8;
          } else if (n >= 100 && n <= 107) {
            pen.background = n - 100 + 8;
          } else if ((n == 38 || n == 48) && k + 2 < numbers.size() && numbers[k + 1] == 5) {
            (n == 38 ? pen.foreground : pen.background) = numbers[k + 2];
            k += 2;
          }
        }
      }
      i = end + 1;
      continue;
    }
    size_t length = ch < 0x80 ? 1 : ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : 2;
    TmuxPane::Cell cell = pen;
    cell.text = line.substr(i, length);
    cells.push_back(cell);
    i += length;
  }
  TmuxPane::Cell blank;
  while ((int)cells.size() < columns) cells.push_back(blank);
  return cells;
}

}  // namespace

std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

TmuxPane::TmuxPane(int columns, int rows, const std::string& term, bool interactiveShell, const std::string& program,
                   const std::string& setup, const std::string& arguments)
    : columns_(columns) {
  socket_ = "curvecalc-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  // Without a directory of its own the run has nowhere safe to write or to
  // clean up: the test ends here, having made nothing.
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
                        "/curvecalc-term-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a directory " + pattern + ": " + std::strerror(errno));
  directory_ = pattern;
  const char* binary = std::getenv("CURVECALC_BINARY");
  program_ = !program.empty() ? program : binary != nullptr ? binary : CURVECALC_BINARY;
  std::string script = "stty -g > before.txt; " + (setup.empty() ? "" : setup + "; ") + "TERM=" + term + " " + ShellQuote(program_) +
                       (arguments.empty() ? "" : " " + arguments) + "; echo $? > code.txt; stty -g > after.txt";
  std::string command = interactiveShell ? "env PS1='$ ' bash --norc --noprofile -i" : "sh -c " + ShellQuote(script + "; exec sleep 600");
  Tmux("-f /dev/null new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " -c " +
       ShellQuote(directory_) + " " + ShellQuote(command));
  socketPath_ = Format("#{socket_path}");
  if (interactiveShell) {
    WaitFor([&] { return Row(1).find('$') != std::string::npos; });
    TypeLine(script);
  }
}

TmuxPane::~TmuxPane() {
  Tmux("kill-server");
  // The server leaves its socket file behind.
  if (!socketPath_.empty()) unlink(socketPath_.c_str());
  // Exactly the directory made above, and what the run put in it; a program
  // still ending may add a file meanwhile, so it is tried a few times.
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::error_code error;
    std::filesystem::remove_all(directory_, error);
    if (!error) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::string TmuxPane::Tmux(const std::string& arguments) {
  return RunCommand(std::string(TMUX_PROGRAM) + " -L " + socket_ + " " + arguments + " 2>/dev/null");
}

void TmuxPane::Send(const std::string& bytes) {
  std::string hex;
  char buffer[4];
  for (unsigned char ch : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02x", ch);
    hex += std::string(" ") + buffer;
  }
  Tmux("send-keys -t 0 -H" + hex);
}

void TmuxPane::TypeLine(const std::string& line) {
  Tmux("send-keys -t 0 -l " + ShellQuote(line));
  Tmux("send-keys -t 0 Enter");
}

void TmuxPane::Resize(int columns, int rows) {
  columns_ = columns;
  Tmux("resize-window -t 0 -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::vector<std::vector<TmuxPane::Cell>> TmuxPane::Screen() {
  std::string text = Tmux("capture-pane -t 0 -p -e");
  std::vector<std::vector<Cell>> screen;
  std::stringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) screen.push_back(ParseLine(line, columns_));
  return screen;
}

std::string TmuxPane::Row(int row) {
  auto screen = Screen();
  if (row < 1 || row > (int)screen.size()) return std::string(columns_, ' ');
  std::string text;
  for (const Cell& cell : screen[row - 1]) text += cell.text;
  return text;
}

std::string TmuxPane::Text(int row, int first, int last) {
  auto screen = Screen();
  std::string text;
  for (int col = first; col <= last; ++col)
    text += row >= 1 && row <= (int)screen.size() && col <= (int)screen[row - 1].size() ? screen[row - 1][col - 1].text : " ";
  return text;
}

TmuxPane::Cell TmuxPane::At(int column, int row) {
  auto screen = Screen();
  if (row < 1 || row > (int)screen.size() || column < 1 || column > (int)screen[row - 1].size()) return Cell{};
  return screen[row - 1][column - 1];
}

std::string TmuxPane::Format(const std::string& format) {
  std::string value = Tmux("display-message -t 0 -p " + ShellQuote(format));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

int TmuxPane::ProgramPid() {
  std::string shell = Format("#{pane_pid}");
  // The program is the shell's child; ps shows the first 15 characters of its name.
  std::string name = program_.substr(program_.rfind('/') + 1).substr(0, 15);
  std::string pids = RunCommand("ps -o pid=,comm= --ppid " + shell + " 2>/dev/null");
  std::stringstream lines(pids);
  int pid;
  std::string comm;
  while (lines >> pid >> comm) {
    if (comm == name) return pid;
  }
  return 0;
}

bool TmuxPane::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  return WaitUntil(condition, timeoutMs);
}

bool ProcessEnded(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  if (!(stat >> pidText >> name >> state)) return true;
  return state == "Z" || state == "X";
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  return condition();
}

bool TmuxPane::WaitForRow(int row, const std::string& text, int timeoutMs) {
  return WaitFor([&] { return Row(row) == text; }, timeoutMs);
}

int TmuxPane::WaitForExit(int timeoutMs) {
  bool ended = WaitFor([&] { return !ReadFile("after.txt").empty(); }, timeoutMs);
  if (!ended) return -1;
  return std::atoi(ReadFile("code.txt").c_str());
}

std::string TmuxPane::ReadFile(const std::string& name) {
  std::ifstream file(directory_ + "/" + name, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}
