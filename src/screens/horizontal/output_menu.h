#pragma once

// The four outputs of a stationed simple curve, each to the screen (Enter,
// left button) or the printer (Ctrl-Enter, right button), until Escape.
// Returns with horizontalCancel clear.
void OutputMenu();
