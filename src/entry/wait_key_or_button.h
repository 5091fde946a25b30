#pragma once

// Waits for one key or one mouse press; escaped tells whether the key was
// Escape. Keys typed after it stay for whoever asks next.
void WaitKeyOrButton(bool& escaped);
