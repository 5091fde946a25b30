#pragma once

// The mouse layer over the driver: cells are counted from 0, positions are
// on the 640 x 200 grid (8 x 8 per cell). Without a mouse every test is false
// and every call does nothing.
//
// A press chooses once. A test that finds a button down (AnyButtonDown,
// LeftButtonDown, RightButtonDown and the click tests built on them) uses
// that button's press; every test until the next keyboard poll still sees it,
// so the tests of one pass of a loop agree, and after that the press reads as
// up until the button is pressed again. A click held for a while therefore
// does not choose again on every pass, nor answer the wait that follows.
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
// As LeftClickAt, but the press stays unused for whoever tests it next (a
// pull-down that closes on another bar item leaves the press to the bar).
bool LeftDownAt(int c1, int c2, int r);
// Every press so far reads as up until its button is pressed again: clicks
// made while a routine read only keys do not act after it.
void DiscardClicks();

void ResetMouseLayer();
