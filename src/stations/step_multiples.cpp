#include "stations/step_multiples.h"

#include <cmath>

StepMultiples MultiplesOfStep(long double low, long double high, long double step) {
  return {std::ceil(low / step), std::floor(high / step)};
}
