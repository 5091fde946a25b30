#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

namespace {
PlatformBackend* current = nullptr;
}

void SetBackend(PlatformBackend* backend) { current = backend; }

PlatformBackend& Backend() {
  if (current == nullptr) {
    std::fputs("curvecalc: no platform backend\n", stderr);
    std::abort();
  }
  return *current;
}

void ExitProgram(int code) { throw ProgramExit{code}; }
