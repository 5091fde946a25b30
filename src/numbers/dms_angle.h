#pragma once

// An angle as shown to the user: whole degrees, whole minutes (both held as
// doubles) and seconds with fraction.
struct DmsAngle {
  double degrees = 0.0;
  double minutes = 0.0;
  double seconds = 0.0;
};
