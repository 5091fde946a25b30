#pragma once

// Heron's product s(s-a)(s-b)(s-c), multiplied as (s-a)*s, then *(s-b), then
// *(s-c). Negative when the sides cannot close a triangle; 0 for a flat one.
struct HeronResult {
  double semiPerimeter = 0.0;
  double product = 0.0;
  bool valid = false;  // the product is finite and not negative
  double area = 0.0;   // its square root when valid
};
HeronResult HeronArea(double a, double b, double c);

// A circular sector of radius r and central angle delta (decimal degrees).
double SectorAreaOf(double r, double delta);

// The sector of the ring between radii inner and outer, central angle delta.
double AnnulusAreaOf(double inner, double outer, double delta);

// The angle tools' sum and (unsigned) difference, not reduced modulo 360.
double AngleSumOf(double first, double second);
double AngleDifferenceOf(double first, double second);
