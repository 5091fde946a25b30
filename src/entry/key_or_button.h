#pragma once

// The next input of a dialog, in the order the user gave it: one key, or a
// mouse press. The menus read every waiting key and keep the last; the
// dialogs take one input at a time through this, so keys typed ahead wait
// for whoever asks next.
struct KeyOrButton {
  bool button = false;  // a press: the dialog's click tests tell where
  int key = 0;          // the key byte, 0 for an extended key
  int scanCode = 0;     // an extended key's code, else 0
};

// Waits for a key or a press. A press it reports is used (shell/mouse.h):
// the dialog's click tests still see it before its next input, and it is not
// reported again.
KeyOrButton NextKeyOrButton();
