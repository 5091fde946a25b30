#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "alignment/alignment.h"
#include "cli/json_writer.h"
#include "cli/units_option.h"
#include "profile/profile.h"

// What the alignment command reads its road from: a PI CSV or a LandXML
// file, the start station and station equations, a profile CSV, and the
// unit. Files are read in --convert-from's unit when it is given (scaled by
// the exact factors to the unit of the run), else in the unit of the run;
// what is typed on the command line is always in the unit of the run.
struct AlignmentInputOptions {
  std::string pis, landxml, name, start, profile, convertFrom;
  std::vector<std::string> equations;
  CLI::Option *pisGiven = nullptr, *landxmlGiven = nullptr, *nameGiven = nullptr, *startGiven = nullptr,
              *profileGiven = nullptr, *convertFromGiven = nullptr;
  UnitsOption units;
};
void AddAlignmentInputOptions(CLI::App* command, AlignmentInputOptions& options);

struct AlignmentInputs {
  Units units = Units::Feet;
  std::optional<Units> convertedFrom;  // the files' unit, when it was converted
  double startStation = 0.0;
  std::vector<StationEquation> equations;
  std::vector<PiRow> pis;  // as read (and scaled); empty for a LandXML alignment
  Alignment alignment;
  std::optional<Profile> profile;
  std::string profileError;  // a profile given that did not read or build
  std::vector<std::string> warnings;
  std::string name;  // a LandXML file's alignment's
};

// The options read, the files read, the alignment and profile built. A
// missing or unreadable file or a malformed option is a UsageError; a file
// or an alignment refused is a CheckFailure naming the file, line and
// column. The profile's refusal is kept in profileError for the command to
// weigh.
AlignmentInputs ReadAlignmentInputs(const AlignmentInputOptions& options);

// The two sources, each filling in the alignment (and a file's profile);
// from: --convert-from's unit.
void ReadPiAlignment(const AlignmentInputOptions& options, AlignmentInputs& inputs);
void ReadLandXmlAlignment(const AlignmentInputOptions& options, std::optional<Units> from, AlignmentInputs& inputs);

// The inputs as typed and as read, for the JSON object's /inputs.
JsonValue AlignmentInputsJson(const AlignmentInputOptions& options, const AlignmentInputs& inputs);

// The text of a file an option names: a UsageError when it cannot be read,
// a CheckFailure past 64 MB (no file of points or PIs is that long).
std::string ReadInputFile(const std::string& option, const std::string& path);

// A station typed on the command line, with its region where one is named
// (12+00:2), in the unit of the run; a UsageError naming the option.
StationRef ParseStationRef(const std::string& option, const std::string& text, Units units);
