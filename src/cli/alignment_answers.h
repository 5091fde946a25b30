#pragma once

#include <optional>
#include <string>
#include <vector>

#include "alignment/stake_list.h"
#include "cli/alignment_inputs.h"
#include "cli/cli_output.h"
#include "plan/stake_out.h"

// The alignment command's answers and the tables it writes them in.

// A point where --at asked: the station and offset as typed and read.
struct AtAnswer {
  std::string given;
  StationRef station;
  double offset = 0.0;
  AlignmentPoint point;
};

// A point to locate: from --inverse (no name) or a line of --points.
struct SurveyedPoint {
  std::string name;
  PlanPoint at;
  std::optional<double> elevation;
  std::string description;
};

struct LocatedAnswer {
  SurveyedPoint point;
  Located located;
};

struct AlignmentSolved {
  AlignmentInputs in;
  double increment = 0.0;
  std::vector<double> offsets;
  std::vector<StationRef> stations;  // --station
  bool withPis = false;
  SurveySetup survey;
  long firstPoint = 1;
  std::vector<AtAnswer> at;
  std::vector<LocatedAnswer> located;
  // The stake list; with --with-pis, each curve's PI a row of its own,
  // element -1, at the PI's coordinates, with no offset points.
  std::vector<StakeRow> stake;
};

// --at STATION[,OFFSET]: the point, refused (a CheckFailure naming the
// option) off the alignment.
AtAnswer AtAlignment(const AlignmentSolved& solved, const std::string& text);
LocatedAnswer LocatePoint(const AlignmentSolved& solved, const SurveyedPoint& point);
// The lines of a --points file: P,N,E[,Z][,D], an optional header naming
// those columns (point, north, east, elevation, description). A fault names
// its line and column.
std::vector<SurveyedPoint> ReadPointsFile(const std::string& path);
std::vector<StakeRow> StakeRows(const AlignmentSolved& solved);

// The parts: each PI's curve and the tangents between (report), the stake
// list (stations), the profile's PVIs and curves (profile), the --at points,
// the located points, the coordinate list of every staked point.
CommandPart ReportPart(const AlignmentSolved& solved, bool printed);
CommandPart StationsPart(const AlignmentSolved& solved, bool printed);
CommandPart ProfilePart(const AlignmentSolved& solved, bool printed);
CommandPart AtPart(const AlignmentSolved& solved, bool printed);
CommandPart LocatePart(const AlignmentSolved& solved, bool printed);
CommandPart CoordinatesPart(const AlignmentSolved& solved, bool printed);

// The staked points (centre line and offsets) and the --at points as a
// point file for data collectors: point,northing,easting,elevation,
// description ("13+00 CL", "13+00 12R"), numbered from --first-point.
std::string PnezdText(const AlignmentSolved& solved);
