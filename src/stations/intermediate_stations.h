#pragma once

// Offers to add stations between first and last (exclusive) to the station
// list, in order, until the user says No. rangeLetter ('a'-'g') names the
// stretch in the range message. intermediateCancel is set (never cleared) when
// the user leaves with Escape or the close box.
void AskIntermediateStations(bool& intermediateCancel, const double& first, const double& last, char rangeLetter);
