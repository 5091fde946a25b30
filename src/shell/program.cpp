#include "shell/program.h"

#include "platform/backend.h"

void RunProgram() { ExitProgram(0); }
