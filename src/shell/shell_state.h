#pragma once

// Back to the shell state of a fresh start: default colours, menu state,
// mouse layer (tests use it between cases).
void ResetShellState();
