#include "entry/entry_box.h"

#include <string>

#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

namespace {
std::string Edge(std::string_view left, std::string_view right) {
  std::string line(left);
  for (int i = 0; i < 75; ++i) line += "═";
  return line += right;
}
}  // namespace

void DrawEntryBox(std::string_view innerLine) {
  Window(1, 14, 80, 20);
  ClearWindowBlack();
  GotoXY(1, 1);
  HidePointer();
  const std::string top = Edge("■", "╗");
  const std::string bottom = Edge("╚", "╝");
  for (std::string_view line : {std::string_view(top), EmptyBoxLine, EmptyBoxLine, innerLine, std::string_view(bottom)}) {
    Write(line);
    WriteLn();
  }
  ShowPointer();
}
