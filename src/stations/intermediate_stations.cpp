#include "stations/intermediate_stations.h"

#include <string_view>

namespace {

struct StretchMessage {
  char letter;
  std::string_view text;
};

constexpr StretchMessage rangeMessages[] = {
    {StretchName::PcToPt, "Station is not between PC & PT"},
    {StretchName::PccToPt, "Station is not between PCC & PT"},
    {StretchName::PccToPcc2, "Station is not between PCC & PCC2"},
    {StretchName::Pcc2ToPt, "Station is not between PCC2 & PT"},
    {StretchName::PcToPcc, "Station is not between PC & PCC"},
    {StretchName::PvcToPvt, "Station is not between PVC & PVT"},
    {StretchName::BeginningToEnding, "Not between beginning & ending stations"},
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
                                       std::size_t listed, std::size_t capacity) {
  if (listed >= capacity) return ListFullMessage();
  if (!StationInStretch(station, first, last)) return OutsideStretchMessage(rangeLetter);
  return {};
}
