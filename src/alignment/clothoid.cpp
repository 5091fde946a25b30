#include "alignment/clothoid.h"

#include <cmath>

namespace {

// Integral from 0 to h of exp(i (a u + b u^2)) du. With f = exp(i theta),
// f' = i (a + 2 b u) f gives the Taylor coefficients
// (n + 1) c[n+1] = i (a c[n] + 2 b c[n-1]); t[n] = c[n] h^n keeps them
// dimensionless, and the integral is h * sum t[n] / (n + 1).
// 1 / n, so the series multiplies where it would divide.
struct Reciprocals {
  long double of[204];
  Reciprocals() {
    of[0] = 0.0L;
    for (int n = 1; n < 204; ++n) of[n] = 1.0L / n;
  }
};
const Reciprocals reciprocal;

ClothoidOffsets Piece(long double a, long double b, long double h) {
  const long double ah = a * h, bh = 2.0L * b * h * h;
  // t[n] as re + i im; multiplying by i swaps them with a sign.
  long double prevRe = 0.0L, prevIm = 0.0L;  // t[n-1]
  long double re = 1.0L, im = 0.0L;          // t[n]
  long double sumRe = 1.0L, sumIm = 0.0L;
  for (int n = 0; n < 200; ++n) {
    const long double mixRe = ah * re + bh * prevRe, mixIm = ah * im + bh * prevIm;
    const long double nextRe = -mixIm * reciprocal.of[n + 1], nextIm = mixRe * reciprocal.of[n + 1];
    prevRe = re, prevIm = im;
    re = nextRe, im = nextIm;
    const long double termRe = re * reciprocal.of[n + 2], termIm = im * reciprocal.of[n + 2];
    sumRe += termRe, sumIm += termIm;
    // Two vanishing coefficients in a row: the recurrence cannot revive.
    const long double size = std::fabs(re) + std::fabs(im) + std::fabs(prevRe) + std::fabs(prevIm);
    if (size <= 1e-24L * (std::fabs(sumRe) + std::fabs(sumIm))) break;
  }
  return {h * sumRe, h * sumIm};
}

}  // namespace

ClothoidOffsets ClothoidAt(long double k0, long double rate, long double s) {
  if (s == 0.0L) return {};
  // Bound the turning over the whole length so each piece turns at most
  // half a radian.
  const long double turning = std::fabs(k0) * std::fabs(s) + 0.5L * std::fabs(rate) * s * s;
  long double pieces = std::ceil(turning / 0.5L);
  if (!(pieces >= 1.0L)) pieces = 1.0L;
  if (pieces > 1.0e4L) pieces = 1.0e4L;  // thousands of radians: past any road, still finite work
  const int count = (int)pieces;
  const long double h = s / count;
  ClothoidOffsets sum;
  for (int j = 0; j < count; ++j) {
    const long double u0 = h * j;
    const long double angle = k0 * u0 + 0.5L * rate * u0 * u0;
    const ClothoidOffsets p = Piece(k0 + rate * u0, 0.5L * rate, h);
    if (j == 0) {
      sum = p;
      continue;
    }
    const long double c = std::cos(angle), sn = std::sin(angle);
    sum.x += p.x * c - p.y * sn;
    sum.y += p.x * sn + p.y * c;
  }
  return sum;
}
