#pragma once

// Offers to add stations of the stretch first..last to the shared station
// list, in order, until the user says No. A station already listed (within
// 0.00005 ft) is dropped; one outside the stretch gets the message of
// rangeLetter ('a'-'g'); a full list refuses every new one. intermediateCancel
// is set (never cleared) when the user leaves with Escape or the close box;
// Escape in the station entry returns with CancelFlag set instead.
void AskIntermediateStations(bool& intermediateCancel, const double& first, const double& last, char rangeLetter);
