#pragma once

#include <functional>
#include <string>
#include <vector>

// One curvecalc run in a pane of a private tmux server (its own socket, so
// nothing is shared with the user's tmux or another test), in a temporary
// directory of its own (under TMPDIR, else /tmp). The pane runs a small shell script that records the
// terminal's modes before and after the program, and its exit code.
class TmuxPane {
 public:
  struct Cell {
    std::string text = " ";  // UTF-8
    int foreground = -1;     // ANSI 0-15, -1 default
    int background = -1;
    bool bold = false;
    bool blink = false;
  };

  // term: the TERM the program sees. interactiveShell: run an interactive
  // bash with job control and type the command into it. program: another
  // program than curvecalc. setup: shell commands run in the directory just
  // before the program (a limit, a file put in place). arguments: the
  // program's arguments, as shell words. Throws, and so fails the test, when
  // the directory cannot be made.
  TmuxPane(int columns, int rows, const std::string& term = "xterm-256color", bool interactiveShell = false,
           const std::string& program = "", const std::string& setup = "", const std::string& arguments = "");
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  // Raw bytes to the program, as the terminal would send them.
  void Send(const std::string& bytes);
  // A line typed into the interactive shell.
  void TypeLine(const std::string& line);
  void Resize(int columns, int rows);

  std::vector<std::vector<Cell>> Screen();
  // Row from 1, as UTF-8, padded with blanks to the pane's width.
  std::string Row(int row);
  // Columns first..last (from 1) of a row.
  std::string Text(int row, int first, int last);
  Cell At(int column, int row);

  // A tmux format about the pane (#{alternate_on}, #{cursor_flag}, ...).
  std::string Format(const std::string& format);
  // The program's process id, 0 when it is not running.
  int ProgramPid();

  // Polls until the condition holds; false after the timeout.
  bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);
  bool WaitForRow(int row, const std::string& text, int timeoutMs = 10000);
  // Waits for the program to end; its exit status as the shell gives it, -1 on timeout.
  int WaitForExit(int timeoutMs = 10000);
  std::string ReadFile(const std::string& name);

  const std::string& directory() const { return directory_; }
  std::string log;  // what went on, for failure messages

 private:
  std::string Tmux(const std::string& arguments);
  std::string program_;
  std::string socket_;
  std::string socketPath_;
  std::string directory_;
  int columns_;
};

// Polls until the condition holds; false after the timeout.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
// Gone, or ended and waiting for its parent to collect it.
bool ProcessEnded(int pid);
// Runs a shell command line; its standard output.
std::string RunCommand(const std::string& command);
std::string ShellQuote(const std::string& text);
