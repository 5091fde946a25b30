#pragma once

// The clothoid to full double precision: a curve whose curvature changes
// linearly with its length, k(u) = k0 + rate u, turning by
// theta(u) = k0 u + rate u^2 / 2 (radians, positive to the right). A line
// (k0 = rate = 0), a circular arc (rate = 0), a spiral from a tangent
// (k0 = 0) and a partial spiral between two radii are all one case.

struct ClothoidOffsets {
  long double x = 0.0L;  // along the tangent at the start
  long double y = 0.0L;  // square to it, positive to the right
};

// The point at arc length s from the start, in the start's frame:
// x = integral of cos theta, y = integral of sin theta from 0 to s. The
// Taylor series of exp(i theta) is integrated term by term and summed until
// its terms vanish, over pieces short enough (each turning at most half a
// radian) that no term grows past the sum and nothing cancels away.
ClothoidOffsets ClothoidAt(long double k0, long double rate, long double s);
