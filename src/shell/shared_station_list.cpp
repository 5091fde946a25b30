#include "shell/shared_station_list.h"

#include "shell/shared_state.h"
#include "stations/station_list_builder.h"
#include "stations/station_list_insert.h"

int BuildStationList(double increment, double first, double last, bool fillList, double& leadIn,
                     double& leadOut) {
  return WriteStationList(fillList ? &stationList : nullptr, increment, first, last, leadIn, leadOut);
}

bool StationListed(double station) { return StationListed(stationList, curveState.stationCount, station); }

bool InsertStation(double station) { return InsertStation(stationList, curveState.stationCount, station); }
