#include "cli/units_option.h"

#include <cstdlib>

#include "cli/cli_errors.h"
#include "cli/commands.h"

void AddUnitsOption(CLI::App* command, UnitsOption& o) {
  o.given = AddValue(command, "--units", o.text,
                     std::string("feet (the default), us-feet or metres: how stations and lengths are typed and "
                                 "written; ") +
                         UnitsVariable + " gives the default");
}

Units UnitsOf(const UnitsOption& o) {
  if (o.given != nullptr && o.given->count() > 0) {
    if (const std::optional<Units> units = ReadUnits(o.text)) return *units;
    throw UsageError("--units '" + o.text + "': is not one of " + UnitsChoices);
  }
  const char* variable = std::getenv(UnitsVariable);
  if (variable == nullptr || *variable == '\0') return Units::Feet;
  if (const std::optional<Units> units = ReadUnits(variable)) return *units;
  throw UsageError(std::string(UnitsVariable) + "='" + variable + "': is not one of " + UnitsChoices);
}
