#include "stations/station_list.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void OutOfRange(int index) {
  std::fprintf(stderr, "curvecalc: station list index %d outside 1..%d\n", index, StationList::capacity);
  std::abort();
}
}  // namespace

double& StationList::operator[](int index) {
  if (index < 1 || index > capacity) OutOfRange(index);
  return entries_[index];
}

double StationList::operator[](int index) const {
  if (index < 1 || index > capacity) OutOfRange(index);
  return entries_[index];
}

void StationList::Clear() {
  for (double& entry : entries_) entry = 0.0;
}
