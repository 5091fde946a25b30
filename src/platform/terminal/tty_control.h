#pragma once

#include <string>

// The terminal's modes for the run, and their restoration on every way out:
// a normal end, a terminating or fatal signal, a stop and continue.

// Saves the terminal's modes, switches it to raw input, writes the set-up
// bytes and installs the signal handlers. The leave bytes are kept for every
// restoration, including the one inside a signal handler. false with a
// message when the terminal cannot be set up.
bool EnterTerminalMode(int inFd, int outFd, const std::string& enterBytes, const std::string& leaveBytes,
                       std::string& error);
// The normal end: leave bytes, input still in flight drained, saved modes
// back. Does nothing when already restored.
void LeaveTerminalMode();

// Read end of the pipe on which handlers note what the program must act on.
int SignalNotePipe();
enum SignalNote : char {
  ResizeNote = 'W',    // the terminal's size changed
  ContinueNote = 'C',  // back from a stop: modes set again, repaint
};
