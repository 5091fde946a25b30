#include "stations/intermediate_stations.h"

#include <string_view>

#include "stations/station_list.h"

namespace {

struct StretchMessage {
  char letter;
  std::string_view text;
};

constexpr StretchMessage rangeMessages[] = {
    {'a', "Station is not between PC & PT"},   {'b', "Station is not between PCC & PT"},
    {'c', "Station is not between PCC & PCC2"}, {'d', "Station is not between PCC2 & PT"},
    {'e', "Station is not between PC & PCC"},  {'f', "Station is not between PVC & PVT"},
    {'g', "Not between beginning & ending stations"},
};

}  // namespace

std::string OutsideStretchMessage(char rangeLetter) {
  for (const auto& message : rangeMessages)
    if (message.letter == rangeLetter) return std::string(message.text);
  return {};
}

std::string ListFullMessage() { return "Station list is full"; }

bool StationInStretch(double station, double first, double last) { return station >= first && station <= last; }

std::string IntermediateStationRefusal(double station, double first, double last, char rangeLetter,
                                       std::size_t listed) {
  if (listed >= (std::size_t)StationList::capacity) return ListFullMessage();
  if (!StationInStretch(station, first, last)) return OutsideStretchMessage(rangeLetter);
  return {};
}
