// A tiny program on the terminal backend for the tests of its waits: it
// draws, then lets the test look at the terminal before and after a wait,
// then counts its idle polls.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/crt.h"
#include "platform/terminal/terminal_backend.h"

namespace {

// Blocks outside the backend until the test creates the file.
void AwaitFile(const char* name) {
  while (access(name, F_OK) != 0) usleep(10000);
}

void Touch(const char* name) {
  if (FILE* file = std::fopen(name, "w")) std::fclose(file);
}

}  // namespace

int main() {
  TerminalBackend terminal;
  std::string error;
  if (!terminal.Start(error)) return 1;
  SetBackend(&terminal);
  GotoXY(1, 1);
  Write("start");
  KeyPressed();  // an idle poll shows it
  GotoXY(1, 2);
  Write("drawn before the pause");
  Touch("drawn");
  AwaitFile("go");
  Delay(1500);  // shows row 2; keys typed meanwhile are kept
  std::string keys;
  while (KeyPressed()) keys += (char)ReadKey();
  GotoXY(1, 3);
  Write("keys: " + keys);
  // Idle: each poll that finds nothing returns only when something came.
  int idlePolls = 0;
  while (!KeyPressed()) ++idlePolls;
  ReadKey();
  // A click that came with that key is there at the next poll, without
  // waiting for more input.
  bool clicked = false;
  while (!clicked && !KeyPressed()) clicked = Backend().MouseRead().buttons != 0;
  GotoXY(1, 4);
  Write("idle polls: " + std::to_string(idlePolls));
  GotoXY(1, 5);
  Write(clicked ? "click seen" : "no click");
  ReadKey();
  terminal.Stop();
  return 0;
}
