#pragma once

#include <optional>
#include <string>
#include <string_view>

// The unit every length and station of a run is in. Grades stay in percent
// and angles in degrees, minutes and seconds whatever the unit. A value is
// never converted between units behind the user's back: the unit says how a
// typed number is read and how a number is written, and the factors below are
// there for whoever converts on purpose (and for the tests that compare a
// metric curve with the same curve in feet).
enum class Units { Feet, UsFeet, Metres };

// Exact by definition: the international foot since 1959, the US survey foot
// as 1200/3937 m.
inline constexpr long double MetresPerFoot = 0.3048L;
inline constexpr long double MetresPerUsSurveyFoot = 1200.0L / 3937.0L;

// Metres in one unit of length.
long double MetresPer(Units units);

// The name an option takes and writes: feet, us-feet, metres.
const char* UnitsName(Units units);
// The short name a heading or a value carries: ft, ftUS, m.
const char* UnitsShortName(Units units);
// The unit as a prompt says it ("Enter Radius in feet: "): feet, US survey
// feet, metres.
const char* UnitsWord(Units units);

// The names the units are read by, case aside: feet, foot, ft; us-feet,
// us-foot, us-ft, ftus, survey-feet; metres, meters, metre, meter, m. Anything
// else is no unit.
std::optional<Units> ReadUnits(std::string_view text);
// The names ReadUnits's refusal lists: "feet, us-feet or metres".
inline constexpr const char* UnitsChoices = "feet, us-feet or metres";

// Where a unit's stations are written in the metric notation (1+234.567)
// rather than in hundreds of feet (12+34.56).
inline bool IsMetric(Units units) { return units == Units::Metres; }

// The places a length is written to: a millimetre in metres, else the
// places the feet column has always had.
inline int LengthPlaces(Units units, int feetDecimals) { return IsMetric(units) ? 3 : feetDecimals; }

// The increment a horizontal curve (and a compound curve, a spiral, a
// transition) is staked at unless one is typed: 100 ft or 20 m.
double DefaultHorizontalIncrement(Units units);
// The increment a vertical curve is staked at: 100 ft or 10 m.
double DefaultVerticalIncrement(Units units);
