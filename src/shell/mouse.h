#pragma once

// The mouse layer over the driver: cells are counted from 0, positions are
// on the 640 x 200 grid (8 x 8 per cell). Without a mouse every test is false
// and every call does nothing.
extern bool mousePresent;
extern bool pointerShown;
extern int mouseX;
extern int mouseY;

bool DetectMouse();
void ShowPointer();
void HidePointer();
void ReadMouse();
bool AnyButtonDown();
bool LeftButtonDown();
bool RightButtonDown();
// Ignored outside 0..632 x 0..192; shows a hidden pointer.
void MovePointer(int x, int y);
// The button down with the pointer on row r, columns c1..c2.
bool LeftClickAt(int c1, int c2, int r);
bool RightClickAt(int c1, int c2, int r);
// The left button down with the pointer inside the rectangle.
bool LeftClickIn(int c1, int r1, int c2, int r2);

void ResetMouseLayer();
