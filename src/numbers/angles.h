#pragma once

// Angle constants and the small trigonometric helpers every solver shares.
// Intermediates are 80-bit long double; results are stored as double.

inline constexpr long double DegToRad = 0.0174532925199432958L;
inline constexpr long double RadToDeg = 57.2957795130823209L;
inline constexpr long double ArcDefinitionConstant = 5729.57795130823209L;  // 18000/pi
inline constexpr long double Pi = 3.14159265358979324L;
inline constexpr long double HalfPi = 1.57079632679489662L;

// Arc definition: the radius whose 100-ft arc subtends degreeOfCurve degrees,
// 18000 / (pi D).
inline long double RadiusOfDegree(long double degreeOfCurve) { return 18000.0L / (Pi * degreeOfCurve); }

// Built from the arc tangent; callers keep |x| < 1.
double ArcSin(double x);
double ArcCos(double x);
// exp(exponent * ln(base)); callers keep base > 0.
double Power(double base, double exponent);
double Tan(double x);

// Decimal degrees to whole degrees, whole minutes and seconds, with the carry
// that turns seconds printing as 60 into a whole minute (and likewise minutes).
void DecimalToDms(double value, double& degrees, double& minutes, double& seconds);

// The one conversion from typed degrees, minutes and seconds.
double DmsToDecimal(double degrees, double minutes, double seconds);
