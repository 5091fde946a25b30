#include "platform/crt.h"
#include "shell/color_settings.h"

ColorSettings colors;

void UseMenuColors() {
  TextColor(colors.foregroundColor);
  TextBackground(colors.backgroundColor);
}
