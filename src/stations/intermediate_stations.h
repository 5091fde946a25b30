#pragma once

#include <cstddef>
#include <string>

// Offers to add stations of the stretch first..last to the station list, in
// order, until the user says No. A station already listed (within 0.00005 ft)
// is dropped; one outside the stretch gets the message of rangeLetter
// ('a'-'g'); a full list refuses every new one. intermediateCancel is set
// (never cleared) when the user leaves with Escape or the close box; Escape in
// the station entry returns with CancelFlag set instead.
void AskIntermediateStations(bool& intermediateCancel, const double& first, const double& last, char rangeLetter);

// An intermediate station belongs to the stretch first..last, ends included.
bool StationInStretch(double station, double first, double last);

// Why the dialog would refuse the station for a list of listed stations over
// first..last: the list is full, or the station lies outside (the message of
// rangeLetter). Empty when it takes it.
std::string IntermediateStationRefusal(double station, double first, double last, char rangeLetter,
                                       std::size_t listed);
