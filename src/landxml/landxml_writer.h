#pragma once

#include <string>

#include "landxml/landxml_model.h"

struct LandXmlWriteInput {
  LinearUnit unit = LinearUnit::Foot;
  LandXmlAlignment alignment;
  // The date (YYYY-MM-DD) and time (hh:mm:ss) the file states; now, in UTC,
  // when empty.
  std::string date, time;
};

// A LandXML 1.2 document with the units and one alignment: its CoordGeom of
// lines, curves and spirals, its station equations and its profiles, angles
// and directions in radians (stated in the Units, though it is the default). Valid
// against the LandXML 1.2 schema; numbers written to read back exactly.
std::string WriteLandXml(const LandXmlWriteInput& input);
