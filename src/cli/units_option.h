#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "numbers/units.h"

// --units of every problem command: feet (the default), us-feet or metres,
// with CURVECALC_UNITS in the environment as the default when it is not
// given. The unit says how stations and lengths are typed and written; no
// value is ever converted from one unit to another.
struct UnitsOption {
  std::string text;
  CLI::Option* given = nullptr;
};
void AddUnitsOption(CLI::App* command, UnitsOption& option);

// The unit of the run: --units, else CURVECALC_UNITS, else feet. A value that
// names no unit is a UsageError naming the option (or the variable) and the
// units there are.
Units UnitsOf(const UnitsOption& option);

// The environment variable that gives the default unit.
inline constexpr const char* UnitsVariable = "CURVECALC_UNITS";
