// Linked against every object of curvecalc_engine and nothing else: a screen,
// terminal or command-line symbol reached from the engine fails the link.
#include <cstdio>
#include <string>

#include "horizontal/curve_elements.h"
#include "numbers/station_notation.h"

int main() {
  const CurveElements curve = ElementsOf(1000.0, 30.0);
  const std::string pt = FormatStation(1000.0 + curve.lengthOfCurve);
  std::printf("R 1000 ft, delta 30 deg: T %.4f ft, L %.4f ft, PT %s\n", curve.tangent, curve.lengthOfCurve, pt.c_str());
  return pt == "15+23.60" ? 0 : 1;
}
