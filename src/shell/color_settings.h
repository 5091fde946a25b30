#pragma once

// The four screen colours, kept between runs in scolor.dat.
struct ColorSettings {
  int firstLetterColor = 4;
  int pointerColor = 2;
  int foregroundColor = 0;
  int backgroundColor = 15;
};

extern ColorSettings colors;

// Menu text colours: foregroundColor on backgroundColor.
void UseMenuColors();
