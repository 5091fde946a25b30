#pragma once

#include <cstddef>
#include <string>

#include "stations/station_list.h"

// Intermediate stations added to the stations of a stretch first..last: what
// is taken and what is said when one is refused.

// The stretches an intermediate station must lie in, each with its message.
namespace StretchName {
inline constexpr char PcToPt = 'a';
inline constexpr char PccToPt = 'b';
inline constexpr char PccToPcc2 = 'c';
inline constexpr char Pcc2ToPt = 'd';
inline constexpr char PcToPcc = 'e';
inline constexpr char PvcToPvt = 'f';
inline constexpr char BeginningToEnding = 'g';
}  // namespace StretchName

// An intermediate station belongs to the stretch first..last, ends included.
bool StationInStretch(double station, double first, double last);

// The sentence for a station outside the stretch of rangeLetter (StretchName),
// and for a list with no room left.
std::string OutsideStretchMessage(char rangeLetter);
std::string ListFullMessage();

// Why a station would be refused for a list of listed stations over
// first..last: the list (of capacity stations; the full-screen list unless
// the caller holds more) is full, or the station lies outside (the message of
// rangeLetter). Empty when it is taken.
std::string IntermediateStationRefusal(double station, double first, double last, char rangeLetter,
                                       std::size_t listed, std::size_t capacity = StationList::capacity);
