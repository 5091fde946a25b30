#pragma once

// The whole multiples of a step between two stations, counted rather than
// summed so that a step vanishing beside large stations cannot run on.
struct StepMultiples {
  long double first = 0.0L;  // ceil(low / step)
  long double last = 0.0L;   // floor(high / step)
};

StepMultiples MultiplesOfStep(long double low, long double high, long double step);
