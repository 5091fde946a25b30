#include "platform/terminal/tty_control.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// Everything a signal handler touches: fixed storage, no allocation.
constexpr size_t MaxBytes = 512;

struct TtyState {
  int inFd = -1;
  int outFd = -1;
  termios saved{};
  termios raw{};
  char enter[MaxBytes];
  size_t enterLength = 0;
  char leave[MaxBytes];
  size_t leaveLength = 0;
  int notePipe[2] = {-1, -1};
};

TtyState tty;
// The program has the terminal (between enter and leave).
volatile sig_atomic_t owned = 0;
// Its modes are set: cleared by every restoration, so none runs twice.
volatile sig_atomic_t active = 0;
volatile sig_atomic_t stopping = 0;

// Every signal whose default action ends the process: none may leave the
// terminal raw. SIGXFSZ is not among them: it is ignored, so that a write
// past a file-size limit (ulimit -f) fails like a full disk and the program
// goes on.
constexpr int EndingSignals[] = {SIGTERM, SIGHUP,  SIGQUIT, SIGINT,  SIGSEGV, SIGABRT,   SIGBUS,  SIGFPE,
                                 SIGILL,  SIGTRAP, SIGSYS,  SIGUSR1, SIGUSR2, SIGALRM,   SIGXCPU, SIGPROF,
                                 SIGVTALRM, SIGPOLL, SIGPWR, SIGSTKFLT};

void WriteAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= (size_t)n;
  }
}

void Note(char note) {
  if (tty.notePipe[1] >= 0) {
    ssize_t ignored = write(tty.notePipe[1], &note, 1);
    (void)ignored;
  }
}

// Async-signal-safe: write and tcsetattr only. On a terminal that hung up
// both fail at once, harmlessly.
void RestoreInHandler() {
  if (!active) return;
  active = 0;
  WriteAll(tty.outFd, tty.leave, tty.leaveLength);
  tcsetattr(tty.inFd, TCSAFLUSH, &tty.saved);
}

void SetUpAgainInHandler() {
  if (!owned || active) return;
  tcsetattr(tty.inFd, TCSAFLUSH, &tty.raw);
  WriteAll(tty.outFd, tty.enter, tty.enterLength);
  active = 1;
  Note(ContinueNote);
}

void OnEndingSignal(int signal) {
  RestoreInHandler();
  // The handler was reset to the default action on entry; the signal is
  // delivered again as the handler returns, and ends the process as it says.
  raise(signal);
}

void OnStop(int) {
  int savedErrno = errno;
  stopping = 1;
  RestoreInHandler();
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  sigprocmask(SIG_BLOCK, &set, nullptr);
  struct sigaction action {};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
  stopping = 0;
  SetUpAgainInHandler();
  errno = savedErrno;
}

void OnContinue(int) {
  int savedErrno = errno;
  // After SIGSTOP, which cannot be caught, the shell may have changed the
  // modes: set them again. After SIGTSTP the stop handler does it.
  if (!stopping && owned) {
    active = 0;
    SetUpAgainInHandler();
  }
  errno = savedErrno;
}

void OnResize(int) {
  int savedErrno = errno;
  Note(ResizeNote);
  errno = savedErrno;
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

bool CopyBytes(const std::string& from, char* to, size_t& length) {
  if (from.size() > MaxBytes) return false;
  std::memcpy(to, from.data(), from.size());
  length = from.size();
  return true;
}

// Input still on its way (mouse reports, answers) must not reach the shell:
// ask for the cursor position and drop everything up to the answer.
void DrainInput() {
  static const char query[] = "\x1B[6n";
  WriteAll(tty.outFd, query, sizeof query - 1);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
  char buffer[256];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    pollfd fd{tty.inFd, POLLIN, 0};
    int ready = poll(&fd, 1, (int)left.count());
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(fd.revents & POLLIN)) return;
    ssize_t n = read(tty.inFd, buffer, sizeof buffer);
    if (n <= 0) return;
    // The answer ends in R; a key typed at the same moment is dropped too.
    if (std::memchr(buffer, 'R', (size_t)n) != nullptr) return;
  }
}

}  // namespace

bool EnterTerminalMode(int inFd, int outFd, const std::string& enterBytes, const std::string& leaveBytes,
                       std::string& error) {
  tty.inFd = inFd;
  tty.outFd = outFd;
  if (!CopyBytes(enterBytes, tty.enter, tty.enterLength) || !CopyBytes(leaveBytes, tty.leave, tty.leaveLength)) {
    error = "terminal set-up sequences too long";
    return false;
  }
  if (tcgetattr(inFd, &tty.saved) != 0) {
    error = std::string("cannot read the terminal's modes: ") + std::strerror(errno);
    return false;
  }
  tty.raw = tty.saved;
  // Flow control, CR-to-LF and the signal keys off: Ctrl-S, Ctrl-Q, Ctrl-J,
  // Ctrl-C and Ctrl-Z reach the program; Enter stays 13.
  tty.raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  tty.raw.c_oflag &= ~OPOST;
  tty.raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  tty.raw.c_cflag &= ~(CSIZE | PARENB);
  tty.raw.c_cflag |= CS8;
  tty.raw.c_cc[VMIN] = 1;
  tty.raw.c_cc[VTIME] = 0;
  if (tty.notePipe[0] < 0 && pipe2(tty.notePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    error = std::string("cannot create a pipe: ") + std::strerror(errno);
    return false;
  }
  for (int signal : EndingSignals) Install(signal, OnEndingSignal, SA_RESETHAND);
  Install(SIGXFSZ, SIG_IGN, 0);
  Install(SIGTSTP, OnStop, 0);
  Install(SIGCONT, OnContinue, SA_RESTART);
  Install(SIGWINCH, OnResize, SA_RESTART);
  if (tcsetattr(inFd, TCSAFLUSH, &tty.raw) != 0) {
    error = std::string("cannot set the terminal's modes: ") + std::strerror(errno);
    return false;
  }
  WriteAll(outFd, tty.enter, tty.enterLength);
  owned = 1;
  active = 1;
  return true;
}

void LeaveTerminalMode() {
  if (!owned) return;
  // No handler may restore it a second time meanwhile.
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  owned = 0;
  active = 0;
  WriteAll(tty.outFd, tty.leave, tty.leaveLength);
  DrainInput();
  tcsetattr(tty.inFd, TCSAFLUSH, &tty.saved);
  for (int signal : EndingSignals) Install(signal, SIG_DFL, 0);
  Install(SIGTSTP, SIG_DFL, 0);
  Install(SIGCONT, SIG_DFL, 0);
  Install(SIGWINCH, SIG_DFL, 0);
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

int SignalNotePipe() { return tty.notePipe[0]; }
