#pragma once

// The whole program on the current backend: start (mouse, printer device,
// station list), the menu bar until the user ends it. Ends by ExitProgram.
void RunProgram();
