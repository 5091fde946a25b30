#pragma once

// The menu of the second known element after the first ('a' Delta, 'b' Degree
// of Curve, 'x' Radius, 'c' Tangent, 'd' Length of Arc, 'e' Long Chord,
// 'f' Middle Ordinate, 'g' External), and for each choice the whole flow.
void SecondElementMenu(char elementCode);
// The same for a given point on the curve.
void GivenPointMenu();
