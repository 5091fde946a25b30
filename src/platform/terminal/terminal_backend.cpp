#include "platform/terminal/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>

#include "platform/crt.h"
#include "platform/terminal/small_notice.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/tty_control.h"

namespace {

constexpr int InFd = 0;
constexpr int OutFd = 1;
// A lone ESC is Escape after this long; a started sequence gets longer.
constexpr int LoneEscapeMs = 20;
constexpr int SequenceMs = 100;
constexpr int CtrlC = 3;

std::string LocaleCodeset() {
  std::string previous = std::setlocale(LC_CTYPE, nullptr);
  std::string codeset;
  if (std::setlocale(LC_CTYPE, "") != nullptr) codeset = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, previous.c_str());
  return codeset;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

TerminalBackend::~TerminalBackend() { Stop(); }

bool TerminalBackend::Start(std::string& error) {
  std::string term = Environment("TERM");
  TerminalCaps caps = LookUpTerminalCaps(term.c_str());
  GlyphSet glyphs = ChooseGlyphs(caps, term, LocaleCodeset());
  writer_ = ScreenWriter(WriterOptions{glyphs, caps.colors >= 16});
  decoder_.SetExtraKeys(caps.keys);
  if (!EnterTerminalMode(InFd, OutFd, EnterBytes(caps), LeaveBytes(caps), error)) return false;
  started_ = true;
  repaint_ = true;
  CheckSize();
  return true;
}

void TerminalBackend::Stop() {
  if (started_) {
    started_ = false;
    LeaveTerminalMode();
  }
}

void TerminalBackend::Output(const std::string& bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0 && !outputGone_) {
    ssize_t n = write(OutFd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd fd{OutFd, POLLOUT, 0};
      poll(&fd, 1, 100);
      continue;
    }
    if (n <= 0) {
      outputGone_ = true;  // hung up: nothing more can be shown
      return;
    }
    data += n;
    left -= (size_t)n;
  }
}

void TerminalBackend::CheckSize() {
  winsize size{};
  if (ioctl(OutFd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    tooSmall_ = false;  // unknown: assume it fits
    return;
  }
  if (size.ws_col != columns_ || size.ws_row != rows_) repaint_ = true;
  columns_ = size.ws_col;
  rows_ = size.ws_row;
  tooSmall_ = columns_ < ScreenColumns || rows_ < ScreenRows;
  if (tooSmall_) {
    std::string notice = "\x1B[0m\x1B[H\x1B[2J";
    int row = 1;
    for (const std::string& line : SmallNoticeLines(columns_, rows_))
      notice += "\x1B[" + std::to_string(row++) + ";1H" + line;
    Output(notice);
    repaint_ = true;
  }
}

int TerminalBackend::EscapeWaitLeft() const {
  if (!decoder_.HasPartial()) return -1;
  int limit = decoder_.PartialIsShort() ? LoneEscapeMs : SequenceMs;
  auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastInput_).count();
  return waited >= limit ? 0 : (int)(limit - waited);
}

void TerminalBackend::TakeNotes() {
  char notes[64];
  ssize_t n;
  while ((n = read(SignalNotePipe(), notes, sizeof notes)) > 0) {
    ++events_;
    for (ssize_t i = 0; i < n; ++i) {
      if (notes[i] == ContinueNote) {
        repaint_ = true;
        columns_ = rows_ = 0;
      }
    }
    CheckSize();
  }
}

void TerminalBackend::Deliver(std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    if (!event.isMouse && event.key == CtrlC) ExitProgram(0);  // as Alt-X at the bar, from anywhere
    // Over the too-small notice nothing of the program shows: keys and
    // presses there would be typed blind, and are dropped. A release still
    // counts, so no button stays down.
    if (tooSmall_ && !(event.isMouse && event.mouse.kind == MouseReport::Release)) continue;
    if (event.isMouse) {
      mouse_.Apply(event.mouse);
    } else {
      keys_.push_back(event.key);
    }
  }
  events.clear();
}

bool TerminalBackend::TakeInput() {
  char buffer[4096];
  ssize_t n = read(InFd, buffer, sizeof buffer);
  if (n > 0) {
    std::vector<InputEvent> events;
    decoder_.Feed(std::string_view(buffer, (size_t)n), events);
    lastInput_ = Clock::now();
    ++events_;
    Deliver(events);
    return true;
  }
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    ExitProgram(1);  // end of input or a hung-up terminal: nothing more can come
  }
  return false;
}

bool TerminalBackend::Pump(int timeoutMs) {
  int escapeLeft = EscapeWaitLeft();
  if (escapeLeft >= 0 && (timeoutMs < 0 || escapeLeft < timeoutMs)) timeoutMs = escapeLeft;
  pollfd fds[2] = {{InFd, POLLIN, 0}, {SignalNotePipe(), POLLIN, 0}};
  int ready = poll(fds, 2, timeoutMs);
  if (ready < 0 && errno != EINTR) ExitProgram(1);
  // Input first: bytes typed before a resize are judged by the screen they
  // were typed at.
  bool arrived = ready > 0 && fds[0].revents && TakeInput();
  if (ready > 0 && fds[1].revents) TakeNotes();
  if (!arrived && EscapeWaitLeft() == 0) {
    std::vector<InputEvent> events;
    decoder_.Expire(events);
    ++events_;
    Deliver(events);
  }
  return arrived;
}

void TerminalBackend::AwaitPrinter(int printerFd, int timeoutMs) {
  pollfd fds[3] = {{printerFd, POLLOUT, 0}, {InFd, POLLIN, 0}, {SignalNotePipe(), POLLIN, 0}};
  int ready = poll(fds, 3, timeoutMs);
  if (ready <= 0) return;
  // Keys typed meanwhile are kept; Ctrl-C ends the program from here too.
  if (fds[1].revents) TakeInput();
  if (fds[2].revents) TakeNotes();
}

size_t TerminalBackend::Present() {
  if (tooSmall_ || outputGone_) return 0;
  if (!repaint_ && ScreenGeneration() == presentedGeneration_) return 0;
  std::string out;
  if (repaint_) {
    out = "\x1B[0m\x1B[H\x1B[2J";
    writer_.Invalidate();
    repaint_ = false;
  }
  presentedGeneration_ = ScreenGeneration();
  writer_.Present(CaptureScreen(), out);
  Output(out);
  return out.size();
}

bool TerminalBackend::KeyPressed() {
  mouse_.BeginPoll();
  if (!keys_.empty()) return true;
  Pump(0);
  Present();
  // A whole round of the program's loop went by since the last poll that
  // found nothing, and in it nothing came, no key was read, nothing was
  // drawn and the mouse read the same: the program is idle. It sleeps in the
  // kernel until input or a signal note (or the end of a started escape
  // sequence), as nothing else can change what it does next.
  if (keys_.empty() && quiet_.valid && quiet_.events == events_ && quiet_.generation == ScreenGeneration()) Pump(-1);
  if (!keys_.empty()) return true;
  mouse_.Offer();
  quiet_ = {true, events_, ScreenGeneration()};
  return false;
}

MouseStatus TerminalBackend::MouseRead() {
  MouseStatus status = mouse_.Read();
  if (status.x != lastMouse_.x || status.y != lastMouse_.y || status.buttons != lastMouse_.buttons) ++events_;
  lastMouse_ = status;
  return status;
}

void TerminalBackend::MouseMove(int x, int y) {
  mouse_.Move(x, y);
  ++events_;
}

int TerminalBackend::ReadKey() {
  mouse_.BeginPoll();
  bool waited = false;
  while (keys_.empty()) {
    Present();
    Pump(-1);
    waited = true;
  }
  // A press that came while the program waited for a key alone lasts only
  // until the next poll.
  if (waited) mouse_.Offer();
  int key = keys_.front();
  keys_.pop_front();
  ++events_;
  return key;
}

void TerminalBackend::Delay(int milliseconds) {
  mouse_.BeginPoll();
  Present();
  auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    Pump((int)left);  // keys typed meanwhile are kept
  }
}

void TerminalBackend::PrinterOpen() {
  printer_.SetWait([this](int fd, int timeoutMs) { AwaitPrinter(fd, timeoutMs); });
  printer_.Open(printerPath_);
}

bool TerminalBackend::PrinterWrite(std::string_view bytes) { return printer_.Write(bytes); }

// Every byte is already in the file.
void TerminalBackend::PrinterFlush() {}
