#include "cli/cli_stationing.h"

#include <cmath>

#include "cli/cli_errors.h"
#include "cli/cli_values.h"
#include "cli/commands.h"
#include "lines/message_catalogue.h"
#include "numbers/number_text.h"
#include "numbers/station_notation.h"
#include "stations/station_overflow.h"
#include "horizontal/station_derivation.h"
#include "stations/intermediate_stations.h"

StationLayout StakedStations(double increment, double first, double last, const std::vector<double>& typed,
                             char rangeLetter, Units units) {
  StationLayout layout = StationsBetween(increment, first, last, CommandLineIncrementLimit);
  for (double station : typed) {
    const std::string refusal =
        IntermediateStationRefusal(station, first, last, rangeLetter, layout.stations.size(), CommandLineStationCapacity);
    if (!refusal.empty()) throw CheckFailure("--station " + FormatStation(station, units) + ": " + refusal);
    InsertInOrder(layout.stations, station);
  }
  return layout;
}

std::vector<double> TypedStations(const std::vector<std::string>& texts, Units units) {
  std::vector<double> stations;
  for (const std::string& text : texts) stations.push_back(ParseStation("--station", text, units));
  return stations;
}

double IncrementValue(const std::string& text, bool given, double defaultValue) {
  return given ? ParseNumber("--increment", text) : defaultValue;
}

void Refuse(unsigned char messageCode) {
  // Refusals are errors, whose words carry no values.
  throw CheckFailure(MessageSentence(messageCode));
}

void RequireStationsFit(double first, double last, double increment, long double limit, Units units) {
  if (!StationsOverflow(first, last, increment, limit)) return;
  throw CheckFailure(MessageSentence(MessageName::StationOverflow) + " (more than " +
                     NumberText((double)limit) + " increments of " + NumberText(increment) +
                     " " + UnitsShortName(units) + " from " + FormatStation(first, units) + " to " +
                     FormatStation(last, units) + ")");
}

void AddKnownStationOptions(CLI::App* command, KnownStationOptions& o) {
  o.pcGiven = AddValue(command, "--pc", o.pc, "station of the PC (12+34.56, 12 for 12+00, or 1234.56 ft)");
  o.piGiven = AddValue(command, "--pi", o.pi, "station of the PI");
  o.ptGiven = AddValue(command, "--pt", o.pt, "station of the PT");
}

PlacedStations PlaceCurve(const KnownStationOptions& o, const StationedArcs& arcs, Units units) {
  struct Known {
    CLI::Option* given;
    const std::string* text;
    const char* name;
    KnownPoint point;
    double CurveStations::*field;
  };
  const Known known[] = {{o.pcGiven, &o.pc, "--pc", KnownPoint::PC, &CurveStations::pc},
                         {o.piGiven, &o.pi, "--pi", KnownPoint::PI, &CurveStations::pi},
                         {o.ptGiven, &o.pt, "--pt", KnownPoint::PT, &CurveStations::pt}};
  const Known* chosen = nullptr;
  for (const Known& k : known) {
    if (k.given->count() == 0) continue;
    if (chosen != nullptr)
      throw UsageError(std::string("give one of --pc, --pi, --pt, not ") + chosen->name + " and " + k.name);
    chosen = &k;
  }
  if (chosen == nullptr) throw UsageError("give the station of the PC, the PI or the PT: --pc, --pi or --pt");
  CurveStations given;
  given.*chosen->field = ParseStation(chosen->name, *chosen->text, units);
  const CurveStations s = DeriveStations(arcs, chosen->point, given);
  // A PC typed before 0+00 as well as one the curve puts there.
  if (PcBeforeZero(chosen->point, s.pc) || s.pc < 0.0) Refuse(MessageName::NegativePc);
  // Arcs too long for a double put a station past every number.
  for (double station : {s.pc, s.pi, s.pcc, s.pcc2, s.pt})
    if (!std::isfinite(station)) Refuse(MessageName::ErrorInData);
  return {chosen->point, s};
}

void AddKnownStationInput(std::vector<ReportValue>& values, const KnownStationOptions& o, const CurveStations& s,
                          Units units) {
  if (o.pcGiven->count() > 0) values.push_back(JsonAt("/inputs/pc", GivenStation(o.pc, s.pc, units)));
  if (o.piGiven->count() > 0) values.push_back(JsonAt("/inputs/pi", GivenStation(o.pi, s.pi, units)));
  if (o.ptGiven->count() > 0) values.push_back(JsonAt("/inputs/pt", GivenStation(o.pt, s.pt, units)));
}

void AddTypedStationInputs(std::vector<ReportValue>& values, const std::vector<std::string>& texts,
                           const std::vector<double>& stations, Units units) {
  values.push_back(ListValue("/inputs/stations"));
  for (std::size_t i = 0; i < texts.size() && i < stations.size(); ++i)
    values.push_back(JsonAt("/inputs/stations/-", GivenStation(texts[i], stations[i], units)));
}
