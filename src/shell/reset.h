#pragma once

// Back to the state of a fresh start for everything the shell and the flows
// keep between calls (tests and the fuzzer run the program many times).
void ResetProgramState();
