#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/report_values.h"
#include "lines/codes.h"
#include "numbers/units.h"
#include "horizontal/station_derivation.h"
#include "stations/station_list_builder.h"
#include "stations/station_overflow.h"

// The command line holds its stations in lists of its own, not in the
// full-screen program's list of 1100: a stretch may have this many
// increments, and its list keeps the screen's room of 100 beyond them for
// typed stations.
inline constexpr long double CommandLineIncrementLimit = 100000.0L;
inline constexpr std::size_t CommandLineStationCapacity =
    (std::size_t)CommandLineIncrementLimit + (std::size_t)(StationList::capacity - StationIncrementLimit);

// The station list of a stretch as the full-screen flows build it: the
// stations at the increment, then the typed intermediate stations, each
// checked as the intermediate-stations dialog checks it (rangeLetter picks
// its message). A refused station is a CheckFailure naming it.
StationLayout StakedStations(double increment, double first, double last, const std::vector<double>& typed,
                             char rangeLetter, Units units = Units::Feet);

// --station values, in the order given.
std::vector<double> TypedStations(const std::vector<std::string>& texts, Units units = Units::Feet);

// --increment, or the default when not given; zero is allowed.
double IncrementValue(const std::string& text, bool given, double defaultValue);

// --pc, --pi and --pt of a command, as given.
struct KnownStationOptions {
  std::string pc, pi, pt;
  CLI::Option *pcGiven = nullptr, *piGiven = nullptr, *ptGiven = nullptr;
};
void AddKnownStationOptions(CLI::App* command, KnownStationOptions& options);

// Exactly one of --pc, --pi, --pt places the curve of those arcs; the other
// stations are derived as the known-station menu derives them, and a PC
// before 0+00 is refused.
struct PlacedStations {
  KnownPoint known = KnownPoint::PC;
  CurveStations stations;
};
PlacedStations PlaceCurve(const KnownStationOptions& options, const StationedArcs& arcs, Units units = Units::Feet);

// The inputs of the known station (/inputs/pc, pi or pt, as typed and read)
// and of the typed --station values (/inputs/stations).
void AddKnownStationInput(std::vector<ReportValue>& values, const KnownStationOptions& options,
                          const CurveStations& stations, Units units);
void AddTypedStationInputs(std::vector<ReportValue>& values, const std::vector<std::string>& texts,
                           const std::vector<double>& stations, Units units);

// More than limit increments from first to last is refused with the
// full-screen program's message, naming the limit and the stretch.
void RequireStationsFit(double first, double last, double increment, long double limit = CommandLineIncrementLimit,
                        Units units = Units::Feet);

// Fails with the message of code, worded as the full-screen program shows it.
[[noreturn]] void Refuse(unsigned char messageCode);
