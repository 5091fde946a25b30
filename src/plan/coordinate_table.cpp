#include "plan/coordinate_table.h"

std::vector<StakedLine> StakedLines(double offset1, double offset2) {
  // The tables show both lines when the second is set, the first alone when
  // only it is.
  if (offset2 != 0.0) return {{"-OS2", -offset2}, {"-OS1", -offset1}, {"CL", 0.0}, {"+OS1", offset1}, {"+OS2", offset2}};
  if (offset1 != 0.0) return {{"-OS1", -offset1}, {"CL", 0.0}, {"+OS1", offset1}};
  return {{"CL", 0.0}};
}
