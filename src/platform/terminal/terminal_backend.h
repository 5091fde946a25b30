#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/mouse_latch.h"
#include "platform/terminal/printer_file.h"
#include "platform/terminal/screen_writer.h"

// The machine under the program on a real terminal: the cell buffer shown
// through the writer, keys and mouse reports through the decoder, one wait
// point for every keyboard poll and pause, and the printer device as the file
// LPT1.PRN in the current directory (a write to it waits a few seconds at
// most).
class TerminalBackend : public PlatformBackend {
 public:
  ~TerminalBackend() override;

  // Takes over the terminal on standard input and output. false with a
  // message when it cannot.
  bool Start(std::string& error);
  // Where printed reports go; LPT1.PRN in the current directory unless set
  // before Start.
  void SetPrinterPath(std::string path) { printerPath_ = std::move(path); }
  // Gives the terminal back as it was; safe to call more than once.
  void Stop();

  bool KeyPressed() override;
  int ReadKey() override;
  void Delay(int milliseconds) override;
  bool MouseReset() override { return true; }
  // The terminal draws its own pointer.
  void MouseShow() override {}
  void MouseHide() override {}
  MouseStatus MouseRead() override;
  void MouseMove(int x, int y) override;
  void PrinterOpen() override;
  bool PrinterWrite(std::string_view bytes) override;
  void PrinterFlush() override;
  // The cursor stays hidden while the program has the screen; leaving gives
  // it back.
  void HideCursor() override {}
  void RestoreCursor() override {}

 private:
  using Clock = std::chrono::steady_clock;

  // Waits up to timeoutMs (-1: until something happens) for input or a
  // signal note and takes what came. true when input bytes arrived.
  bool Pump(int timeoutMs);
  // Reads the terminal's bytes and hands on what they make. true when bytes
  // came.
  bool TakeInput();
  void TakeNotes();
  // The printer's wait for room: the keyboard and the signal notes are
  // watched meanwhile, so Ctrl-C still ends the program.
  void AwaitPrinter(int printerFd, int timeoutMs);
  void Deliver(std::vector<InputEvent>& events);
  // Shows what changed; the number of bytes written.
  size_t Present();
  void CheckSize();
  void Output(const std::string& bytes);
  int EscapeWaitLeft() const;

  ScreenWriter writer_;
  KeyDecoder decoder_;
  MouseLatch mouse_;
  std::deque<int> keys_;
  Clock::time_point lastInput_{};
  unsigned long presentedGeneration_ = 0;
  // Everything that can change what the program does next, counted: input,
  // signal notes, keys read, a changed mouse reading, a pointer move. An
  // idle poll compares it, and the screen's generation, with the last poll
  // that found nothing.
  unsigned long events_ = 0;
  struct QuietMark {
    bool valid = false;
    unsigned long events = 0;
    unsigned long generation = 0;
  } quiet_;
  MouseStatus lastMouse_;
  bool repaint_ = true;
  bool tooSmall_ = false;
  int columns_ = 0;
  int rows_ = 0;
  bool started_ = false;
  bool outputGone_ = false;
  PrinterFile printer_;
  std::string printerPath_ = "LPT1.PRN";
};
