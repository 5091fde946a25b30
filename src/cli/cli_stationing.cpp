#include "cli/cli_stationing.h"

#include "cli/cli_errors.h"
#include "cli/cli_values.h"
#include "core/curve_state.h"
#include "entry/messages.h"
#include "entry/station_notation.h"
#include "stations/intermediate_stations.h"

StationLayout StakedStations(double increment, double first, double last, const std::vector<double>& typed,
                             char rangeLetter) {
  StationLayout layout = StationsBetween(increment, first, last);
  for (double station : typed) {
    const std::string refusal =
        IntermediateStationRefusal(station, first, last, rangeLetter, layout.stations.size());
    if (!refusal.empty()) throw CheckFailure("--station " + FormatStation(station) + ": " + refusal);
    InsertInOrder(layout.stations, station);
  }
  return layout;
}

std::vector<double> TypedStations(const std::vector<std::string>& texts) {
  std::vector<double> stations;
  for (const std::string& text : texts) stations.push_back(ParseStation("--station", text));
  return stations;
}

double IncrementValue(const std::string& text, bool given, double defaultValue) {
  return given ? ParseNumber("--increment", text) : defaultValue;
}

void Refuse(unsigned char messageCode, const CurveState& curve) {
  throw CheckFailure(MessageSentence(messageCode, curve));
}
