#pragma once

// The clearing routines every dialog uses between its steps. Cleared cells are
// black (attribute 0); each ends on foregroundColor and backgroundColor and
// leaves its own window active.
void ClearWorkArea();     // rows 2-13 (and column 1 of row 14); window 1,2,79,20
void ClearLowerArea();    // rows 13-21, then a 400 ms pause; window 1,1,79,22
void ClearHelpArea();     // rows 22-24 and row 25 columns 1-76; window 1,22,80,25
void ClearWindowBlack();  // the current window; the pointer is not touched
void DrawHelpFrame();     // the empty frame of the band, columns 3-76 of rows 22-25; window 1,1,79,25
